// Scenario commands for a level in play (design coordinates, 750 x 1334, origin top left):
//   pointer down X Y | pointer move X Y | pointer up X Y   press, hold and release
//   level expect-controllable | level expect-locked          waits for the input state
//   level expect-aim                                         the dotted line is shown
//   level expect-score-above N | level expect-falling        waits for a pop or a fall
//   level force-color C                                      the launcher serves colour C
//   level choose N                                           the next level started is N, reached
//   level skip-guides                                        the in-level UI guides are done
//   level grant ID N                                         the player gains N of resource ID
//   level expect-guide VIEW [ID]                             the overlay is up (for guide ID)
//   level end-guide VIEW                                     the player goes through the overlay
//   level close-guide VIEW                                   the same when it is up, else nothing
//   level expect-skill-loaded | level expect-no-skill        a skill bubble is in the launcher
#include <cstdlib>
#include <string>

#include "board/BubbleMap.h"
#include "board/DotPolyLine.h"
#include "data/config/GuideId.h"
#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "data/player/UserData.h"
#include "data/system/GuideSystem.h"
#include "engine/input/Input.h"
#include "engine/script/ScriptDriver.h"
#include "framework/event/Bundle.h"
#include "framework/ui/UIManager.h"
#include "play/BubbleFallController.h"
#include "play/GameSystem.h"
#include "play/LevelEmitController.h"

namespace Game {

namespace {

using eng::ScriptDriver;

std::string Pointer(const ScriptDriver::Line& line) {
  if (line.args.size() < 3) return "expected: pointer down|move|up X Y";
  eng::Vector2 at = ScriptDriver::DesignToScreen(std::strtof(line.args[1].c_str(), nullptr),
                                                 std::strtof(line.args[2].c_str(), nullptr));
  const std::string& what = line.args[0];
  eng::Input::PointerMove(at);
  if (what == "down") eng::Input::PointerDown(at);
  else if (what == "up") eng::Input::PointerUp(at);
  else if (what != "move") return "unknown pointer step " + what;
  return {};
}

bool AimShown(GameSystem& level) {
  BubbleMap* map = level.bubbleMap();
  if (!map || !map->CanHandle() || !map->m_dotLine) return false;
  for (auto* dot : map->m_dotLine->dots())
    if (dot->gameObject() && dot->gameObject()->activeInHierarchy()) return true;
  return false;
}

std::string Level(const ScriptDriver::Line& line) {
  if (line.args.empty())
    return "expected: level expect-controllable|expect-locked|expect-aim|expect-score-above N|expect-falling";
  const std::string& what = line.args[0];
  if (what == "choose" && line.args.size() > 1) {
    int n = std::atoi(line.args[1].c_str());
    GameData::instance()->level = n;
    // A player who starts level n has reached it.
    if (LevelData::instance()->currentLevel.value() < n) LevelData::instance()->currentLevel = n;
    return {};
  }
  if (what == "skip-guides") {
    for (auto id : {Enum::GuideId::GameTopMenu, Enum::GuideId::GameBottomMenu, Enum::GuideId::Restart,
                    Enum::GuideId::SkillBubbleBtn})
      GuideSystem::instance()->SetGuided(id);
    return {};
  }
  if (what == "expect-guide" && line.args.size() > 1) {
    auto* ui = Framework::UIManager::HasInstance() ? Framework::UIManager::instance() : nullptr;
    Framework::UIView* view = ui ? ui->FindView(line.args[1]) : nullptr;
    if (!view || !ui->IsViewActive(line.args[1])) return ScriptDriver::Pending(line.args[1] + " is not shown");
    if (line.args.size() > 2 && (!view->bundle || view->bundle->intValue != std::atoi(line.args[2].c_str())))
      return ScriptDriver::Pending(line.args[1] + " shows guide " +
                                   (view->bundle ? std::to_string(view->bundle->intValue) : "none"));
    return {};
  }
  if ((what == "end-guide" || what == "close-guide") && line.args.size() > 1) {
    auto* ui = Framework::UIManager::HasInstance() ? Framework::UIManager::instance() : nullptr;
    Framework::UIView* view = ui ? ui->FindView(line.args[1]) : nullptr;
    if (!view || !ui->IsViewActive(line.args[1]))
      return what == "close-guide" ? std::string() : ScriptDriver::Pending(line.args[1] + " is not shown");
    Framework::BundlePtr bundle = view->bundle;
    ui->Hide(line.args[1]);
    if (bundle && bundle->callback) bundle->callback();
    return {};
  }
  if (what == "grant" && line.args.size() > 2) {
    UserData::instance()->addRes(std::atoi(line.args[1].c_str()), std::atoi(line.args[2].c_str()), false, {});
    return {};
  }
  GameSystem* level = GameSystem::Current();
  if (!level) return ScriptDriver::Pending("no level is in play");
  if (what == "expect-skill-loaded" || what == "expect-no-skill") {
    bool loaded = level->emitController() && level->emitController()->m_isCurrentItem;
    if (loaded != (what == "expect-skill-loaded"))
      return ScriptDriver::Pending(loaded ? "a skill bubble is loaded" : "no skill bubble is loaded");
    return {};
  }
  if (what == "expect-controllable") {
    if (!level->isControllable()) return ScriptDriver::Pending("the level never unlocked input");
  } else if (what == "expect-locked") {
    if (level->isControllable()) return ScriptDriver::Pending("input stayed unlocked");
  } else if (what == "expect-aim") {
    if (!AimShown(*level)) return ScriptDriver::Pending("no aim line is shown");
  } else if (what == "expect-score-above" && line.args.size() > 1) {
    int score = GameData::instance()->score;
    if (score <= std::atoi(line.args[1].c_str()))
      return ScriptDriver::Pending("score stayed at " + std::to_string(score));
  } else if (what == "force-color" && line.args.size() > 1) {
    if (!level->emitController() || !level->emitController()->GetCurrentEmitBubble()) return "the launcher is empty";
    level->emitController()->ForceChangeBubble(std::atoi(line.args[1].c_str()));
    level->bubbleMap()->OnEmitBubbleChange(level->emitController()->GetCurrentEmitBubble());
  } else if (what == "expect-falling") {
    if (!level->falls() || level->falls()->PendingCount() == 0) return ScriptDriver::Pending("nothing is falling");
  } else {
    return "unknown level step " + what;
  }
  return {};
}

[[maybe_unused]] const bool s_registered = [] {
  ScriptDriver::Register("pointer", [](const ScriptDriver::Line& line, ScriptDriver&) { return Pointer(line); });
  ScriptDriver::Register("level", [](const ScriptDriver::Line& line, ScriptDriver&) { return Level(line); });
  return true;
}();

}  // namespace

}  // namespace Game
