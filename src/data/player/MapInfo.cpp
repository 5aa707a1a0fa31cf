/*
 * Converts between levels and positions inside a chapter and measures progress through it against
 * the newest level in LevelData.
 */
#include "data/player/MapInfo.h"

#include <algorithm>

#include "data/player/LevelData.h"

namespace Game {

namespace {
int CurrentLevel() { return LevelData::instance()->currentLevel.value(); }
}  // namespace

int MapInfo::GetLevel(int index) const {
  // std::clamp needs its low bound not above its high one, hence the std::max for a chapter whose
  // endLevel lies below startLevel.
  return std::clamp(startLevel + index, startLevel, std::max(startLevel, endLevel));
}

int MapInfo::GetIndex(int level) const { return std::min(level, endLevel) - startLevel; }

float MapInfo::GetProgress() const {
  int current = CurrentLevel();
  if (endLevel <= startLevel) return current >= startLevel ? 1.0f : 0.0f;
  // For levels 11 to 20 with 15 reached this is 4 / 9, about 0.44, while GetProgressCount gives 5.
  float p = static_cast<float>(current - startLevel) / static_cast<float>(endLevel - startLevel);
  return std::clamp(p, 0.0f, 1.0f);
}

int MapInfo::GetProgressCount() const {
  return std::clamp(CurrentLevel() - startLevel + 1, 0, std::max(0, GetLevelCount()));
}

LevelInfo& MapInfo::GetLevelInfo(int level) const { return LevelData::instance()->GetLevelInfo(level); }

}  // namespace Game
