#pragma once
// The player's record of one level: passed, best score and stars, and the gift box waiting
// on it after a win.
#include "data/player/StoredList.h"

namespace Game {

struct LevelInfo {
  bool isPass = false;
  int level = 0;
  int score = 0;
  int starCount = 0;
  int gift = 0;  // item id of the waiting box, 0 for none
  bool hasUpgrade = false;

  bool HasGift() const { return gift > 0; }
};

GAME_STORED_RECORD(LevelInfo, isPass, level, score, starCount, gift, hasUpgrade)

}  // namespace Game
