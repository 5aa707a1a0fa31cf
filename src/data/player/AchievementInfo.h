#pragma once
// The player's place in one achievement chain: the current stage row and its progress.
#include "data/player/AchievementState.h"
#include "data/player/StoredList.h"

namespace Game {

struct AchievementInfo {
  int id = 0;    // row of the current stage
  int type = 0;  // AchievementType of the chain
  Enum::AchievementState state = Enum::AchievementState::UnDone;
  int value = 0;  // last measured progress
};

GAME_STORED_RECORD(AchievementInfo, id, type, state, value)

}  // namespace Game
