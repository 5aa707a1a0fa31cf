#pragma once
// The filters of the pet list.
#include <cstdint>

namespace Game::Enum {

enum class PetViewClass : int32_t {
  All = 0,
  Born = 1,
  Advance = 2,
  Coin = 3,
  Diamond = 4,
  Energy = 5,
  Time = 6,
  Food = 7,
  Rest = 8,
  Upgrade = 9,
};

}  // namespace Game::Enum
