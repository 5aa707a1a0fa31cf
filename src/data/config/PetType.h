#pragma once
// The pet kinds: the resource a pet's skill adds in a level, and its fight slot (value - 1).
#include <cstdint>

namespace Game::Enum {

enum class PetType : int32_t {
  Coin = 1,
  Diamond = 2,
  SmallFood = 3,
  Energy = 4,
  Time = 5,
};

}  // namespace Game::Enum
