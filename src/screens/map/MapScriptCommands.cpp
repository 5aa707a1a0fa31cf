// Scenario commands about the level map:
//   map outcome win|lose LEVEL STARS [newest]   what a level's end leaves for the hall: the
//                                               played level, the result, the level's record
//                                               and, for a newest win, the next level opened
//                                               (with from-module Game, as the level sets it)
//   map guides-done                             the map's three tutorial steps count as seen
//   map stars N                                 the player's star total
//   map expect-centred LEVEL                    the level's node stands at the view centre
//                                               (or as near as the chapter's ends allow)
//   map expect-node LEVEL SIGN STARS            a node exists with that pass sign and lit stars
//   map expect-pointer LEVEL                    the pointer stands on the level's node
//   map expect-star-times T...                  the last fly-in's stars reached the node then
//   map mark | map expect-marked                the content position, kept (the scroll is
//                                               stopped there) and compared
//   map expect-chapter ID                       the chapter shown
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "data/player/UserData.h"
#include "data/system/GuideSystem.h"
#include "engine/core/Format.h"
#include "engine/script/ScriptDriver.h"
#include "framework/ui/UIManager.h"
#include "screens/map/LevelView.h"

namespace Game {

namespace {

using eng::ScriptDriver;
using Line = ScriptDriver::Line;

float s_MarkedY = 0;

LevelScrollMap* Map() {
  auto* ui = Framework::UIManager::HasInstance() ? Framework::UIManager::instance() : nullptr;
  auto* view = ui ? ui->GetView<LevelView>() : nullptr;
  return view && view->sceneObject() && view->sceneObject()->activeInHierarchy() ? view->scrollMap() : nullptr;
}

std::string Outcome(const Line& line) {
  if (line.args.size() < 4) return "expected: map outcome win|lose LEVEL STARS [newest]";
  bool win = line.args[1] == "win";
  int level = std::atoi(line.args[2].c_str());
  int stars = std::atoi(line.args[3].c_str());
  bool newest = line.args.size() > 4 && line.args[4] == "newest";
  auto* game = GameData::instance();
  game->isWin = win;
  game->level = level;
  game->isPassCurrentLast = win && newest;
  auto* levels = LevelData::instance();
  if (win) {
    LevelInfo& info = levels->GetLevelInfo(level);
    info.isPass = true;
    info.starCount = std::max(info.starCount, stars);
    // The newest level stays on the last one once that is won.
    if (newest) levels->currentLevel = std::min(level + 1, static_cast<int>(levels->levelData.size()));
    auto* user = UserData::instance();
    user->starCount = user->starCount.value() + stars;
  }
  return {};
}

std::string Expect(const Line& line) {
  LevelScrollMap* map = Map();
  if (!map) return ScriptDriver::Pending("the level map is not shown");
  const std::string& what = line.args[0];
  auto level = [&](size_t i) { return i < line.args.size() ? std::atoi(line.args[i].c_str()) : 0; };
  if (what == "expect-centred") {
    int index = map->ClampedIndex(level(1));
    float want = map->layout().CentredY(index, map->viewHeight());
    float have = map->content()->localPosition().y;
    if (std::abs(want - have) > 1)
      return ScriptDriver::Pending(eng::Format("content y {0}, centred would be {1}", have, want));
    return {};
  }
  if (what == "expect-node") {
    LevelItem* item = map->GetLevelItem(level(1));
    if (!item) return ScriptDriver::Pending(eng::Format("no node for level {0}", level(1)));
    if (item->passSign() != level(2) || item->litStars() != level(3))
      return ScriptDriver::Pending(
          eng::Format("level {0}: pass sign {1}, {2} stars lit", level(1), item->passSign(), item->litStars()));
    return {};
  }
  if (what == "expect-pointer") {
    eng::Vector3 want = map->GetPointPosition(map->ClampedIndex(level(1)));
    eng::Vector3 have = map->pointer()->localPosition();
    if (std::abs(want.x - have.x) > 0.5f || std::abs(want.y - have.y) > 0.5f)
      return ScriptDriver::Pending(
          eng::Format("pointer at {0},{1}, level {2} at {3},{4}", have.x, have.y, level(1), want.x, want.y));
    return {};
  }
  if (what == "expect-star-times") {
    auto* view = Framework::UIManager::instance()->GetView<LevelView>();
    const auto& times = view->starArrivals();
    if (times.size() != line.args.size() - 1)
      return ScriptDriver::Pending(eng::Format("{0} stars arrived", times.size()));
    for (size_t i = 0; i < times.size(); ++i) {
      float want = std::strtof(line.args[i + 1].c_str(), nullptr);
      // One frame either way.
      if (std::abs(times[i] - want) > 1.0f / 60 + 1e-3f)
        return eng::Format("star {0} arrived at {1} s, not {2} s", i, times[i], want);
    }
    return {};
  }
  if (what == "mark") {
    map->scrollRect()->StopMovement();
    s_MarkedY = map->content()->localPosition().y;
    return {};
  }
  if (what == "expect-marked") {
    float have = map->content()->localPosition().y;
    if (std::abs(have - s_MarkedY) > 0.5f)
      return ScriptDriver::Pending(eng::Format("content y {0}, marked {1}", have, s_MarkedY));
    return {};
  }
  if (what == "expect-chapter") {
    if (map->mapInfo().id != level(1))
      return ScriptDriver::Pending(eng::Format("chapter {0} shown", map->mapInfo().id));
    return {};
  }
  return "unknown map command " + what;
}

const bool s_registered = [] {
  ScriptDriver::Register("map", [](const Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty()) return "expected: map COMMAND ...";
    if (line.args[0] == "outcome") return Outcome(line);
    if (line.args[0] == "stars" && line.args.size() > 1) {
      UserData::instance()->starCount = std::atoi(line.args[1].c_str());
      return {};
    }
    if (line.args[0] == "guides-done") {
      for (auto id : {GuideSystem::GuideId::LevelMenuTop, GuideSystem::GuideId::LevelMenuBottom,
                      GuideSystem::GuideId::LevelStart})
        GuideSystem::instance()->SetGuided(id);
      return {};
    }
    return Expect(line);
  });
  return true;
}();

}  // namespace

}  // namespace Game
