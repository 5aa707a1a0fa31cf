#pragma once
// The skill bubbles (boosters), as ids of the skill-bubble table.
#include <cstdint>

namespace Game::Enum {

enum class BubbleSkillId : int32_t {
  Bomb = 1,
  Fire = 2,
  Rainbow = 3,
  Lightning = 4,
};

}  // namespace Game::Enum
