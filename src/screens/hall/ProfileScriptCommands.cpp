// Scenario commands that give the player a profile before a run:
//   profile reached LEVEL    every level below LEVEL is won (three, two and one stars in
//                            turn, with a score to match), LEVEL is the newest open one, the
//                            star total follows, every chapter up to LEVEL's is unlocked (as
//                            paying for it stores) and every hall and map guide counts as seen
#include <cstdlib>
#include <string>

#include "data/player/LevelData.h"
#include "data/player/MapData.h"
#include "data/player/UserData.h"
#include "data/system/GuideSystem.h"
#include "engine/script/ScriptDriver.h"

namespace Game {

namespace {

using eng::ScriptDriver;
using Line = ScriptDriver::Line;

std::string Reached(int level) {
  LevelData* levels = LevelData::instance();
  const int count = static_cast<int>(levels->levelData.size());
  if (level < 1 || level > count) return "profile reached wants a level from 1 to " + std::to_string(count);
  int stars = 0;
  for (int l = 1; l < level; ++l) {
    LevelInfo& info = levels->GetLevelInfo(l);
    info.isPass = true;
    info.starCount = 3 - (l - 1) % 3;
    info.score = 4000 + 1000 * info.starCount;
    stars += info.starCount;
  }
  levels->currentLevel = level;
  levels->Save();
  UserData::instance()->starCount = stars;
  // A player who got here paid for every chapter on the way; the price itself is not taken.
  MapData* maps = MapData::instance();
  for (MapInfo& chapter : maps->GetAllMapInfos())
    if (chapter.startLevel <= level) chapter.unlock = true;
  maps->Save();
  maps->ResetToCurrentLevelMapInfo();
  for (const GuideInfo& guide : GuideSystem::guideInfoArr) GuideSystem::instance()->SetGuided(guide.id);
  return {};
}

[[maybe_unused]] const bool s_registered = [] {
  ScriptDriver::Register("profile", [](const Line& line, ScriptDriver&) -> std::string {
    if (line.args.size() == 2 && line.args[0] == "reached") return Reached(std::atoi(line.args[1].c_str()));
    return "expected: profile reached LEVEL";
  });
  return true;
}();

}  // namespace

}  // namespace Game
