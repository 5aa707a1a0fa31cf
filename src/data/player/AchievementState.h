#pragma once
// Where the current stage of an achievement chain stands.
#include <cstdint>

namespace Game::Enum {

enum class AchievementState : int32_t {
  UnDone = 0,   // target not yet met
  Done = 1,     // target met, reward not taken
  Receive = 2,  // reward taken and no further stage
};

}  // namespace Game::Enum
