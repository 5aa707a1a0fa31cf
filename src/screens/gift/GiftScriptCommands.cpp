// Scenario commands for the gift screens, setting the data a won level leaves:
//   level-gift LEVEL ITEM_ID     level LEVEL holds the box ITEM_ID, not yet upgraded
//   show-gift LEVEL              the gift dialog of that level, as the map opens it
//   random-seed N                restarts the game's random draws from N
#include <cstdlib>
#include <memory>
#include <string>

#include "data/player/LevelData.h"
#include "engine/script/ScriptDriver.h"
#include "framework/core/RandomSource.h"
#include "framework/ui/UIManager.h"

namespace Game {

namespace {

using eng::ScriptDriver;
using Line = ScriptDriver::Line;

LevelInfo* Level(const std::string& arg) {
  int level = std::atoi(arg.c_str());
  if (level < 1 || level > static_cast<int>(LevelData::instance()->levelData.size())) return nullptr;
  return &LevelData::instance()->GetLevelInfo(level);
}

std::string LevelGift(const Line& line, ScriptDriver&) {
  if (line.args.size() != 2) return "expected: level-gift LEVEL ITEM_ID";
  LevelInfo* info = Level(line.args[0]);
  if (!info) return "no level " + line.args[0];
  info->isPass = true;
  info->gift = std::atoi(line.args[1].c_str());
  info->hasUpgrade = false;
  LevelData::instance()->Save();
  return {};
}

std::string ShowGift(const Line& line, ScriptDriver&) {
  if (line.args.size() != 1) return "expected: show-gift LEVEL";
  LevelInfo* info = Level(line.args[0]);
  if (!info) return "no level " + line.args[0];
  auto bundle = std::make_shared<Framework::Bundle>();
  bundle->objectValue = info;
  Framework::UIManager::instance()->Show("GiftView", bundle);
  return {};
}

std::string RandomSeed(const Line& line, ScriptDriver&) {
  if (line.args.size() != 1) return "expected: random-seed N";
  Framework::RandomSource::SetSeed(static_cast<uint32_t>(std::strtoul(line.args[0].c_str(), nullptr, 10)));
  return {};
}

[[maybe_unused]] const bool s_registered = [] {
  ScriptDriver::Register("level-gift", LevelGift);
  ScriptDriver::Register("show-gift", ShowGift);
  ScriptDriver::Register("random-seed", RandomSeed);
  return true;
}();

}  // namespace

}  // namespace Game
