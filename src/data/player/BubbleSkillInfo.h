#pragma once
// The player's stock of one skill bubble.
#include "data/player/StoredList.h"

namespace Game {

struct BubbleSkillInfo {
  int id = 0;  // row of the skill-bubble table
  int count = 0;
};

GAME_STORED_RECORD(BubbleSkillInfo, id, count)

}  // namespace Game
