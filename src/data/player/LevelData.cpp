#include "data/player/LevelData.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/constant/GameConst.h"

namespace Game {

LevelData::LevelData() {
  auto stored = StoredList::Read<std::vector<LevelInfo>>(KeyLevelInfo);
  if (stored) levelData = std::move(*stored);
  // A record in the wrong place would answer for another level: put each where its
  // level says, drop the ones outside the map, and fill the gaps.
  std::vector<LevelInfo> placed(Framework::GameConst::LevelCount);
  std::vector<bool> seen(placed.size(), false);
  for (const LevelInfo& info : levelData) {
    if (info.level < 1 || info.level > Framework::GameConst::LevelCount || seen[info.level - 1]) {
      StoredList::KeepStale(KeyLevelInfo);
      eng::Log::Warning(eng::Format("stored level record for level {0} skipped", info.level));
      continue;
    }
    placed[info.level - 1] = info;
    seen[info.level - 1] = true;
  }
  for (size_t i = 0; i < placed.size(); ++i)
    if (!seen[i]) placed[i].level = static_cast<int>(i) + 1;
  levelData = std::move(placed);
  Save();
}

LevelInfo& LevelData::GetLevelInfo(int level) {
  if (level < 1 || level > static_cast<int>(levelData.size()))
    throw std::out_of_range(eng::Format("no level record for level {0}", level));
  return levelData[level - 1];
}

void LevelData::Save() const { StoredList::Write(KeyLevelInfo, levelData); }

}  // namespace Game
