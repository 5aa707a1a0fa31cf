#pragma once
// The kind of a reward line; readers tell only Goods apart (it goes to the bag).
#include <cstdint>

namespace Game::Enum {

enum class RewardType : int32_t {
  None = 0,
  Res = 1,
  Goods = 2,
  Ninja = 3,
  Weapon = 4,
  Func = 5,
  Exp = 6,
};

}  // namespace Game::Enum
