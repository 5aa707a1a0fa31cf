#pragma once
// The nodes of the red-dot notification tree, as the red-dot table names them.
#include <cstdint>
#include <string>

namespace cfg {

enum class RedDotType : int32_t {
  None = 0,
  Hall = 1,
  Shop = 2,
  Pet = 3,
  Task = 4,
  Bag = 5,
  Mail = 6,
  MailItem = 7,
  Achievement = 8,
  User = 9,
  Level = 10,
  Sign = 11,
  Notice = 12,
  Setting = 13,
  Online = 14,
  Share = 15,
  PetFight = 16,
};

// The enumerator's name; a value without one (tables take any integer) as its number.
std::string RedDotTypeName(RedDotType type);

}  // namespace cfg
