#pragma once
// One chapter of the level map: its range of levels and whether it has been paid for.
#include "data/player/StoredList.h"

namespace Game {

struct LevelInfo;

struct MapInfo {
  int id = 0;
  bool unlock = false;
  int startLevel = 0;
  int endLevel = 0;

  int GetLevelCount() const { return endLevel - startLevel + 1; }
  // Clamped to the chapter.
  int GetLevel(int index) const;
  // No lower clamp: a level before the chapter gives a negative index.
  int GetIndex(int level) const;
  // How far the newest level has come through the chapter, 0..1; a one-level chapter is
  // 1 once reached.
  float GetProgress() const;
  // Levels reached in the chapter, 0..GetLevelCount().
  int GetProgressCount() const;
  LevelInfo& GetLevelInfo(int level) const;
};

GAME_STORED_RECORD(MapInfo, id, unlock, startLevel, endLevel)

}  // namespace Game
