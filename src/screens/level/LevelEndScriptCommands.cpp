// Scenario commands that play a level to its end (design coordinates, 750 x 1334):
//   play set-shots N | play expect-shots N      the launcher keeps, or waits to have, N shots
//   play shoot-best | play shoot-worst          one shot of the colour that pops most (or
//                                               nothing) at the best cell in sight; nothing
//                                               once the level is over
//   play expect-win-stored                      the stored record of the level won shows the
//                                               win dialog's score and stars
#include <cstdlib>
#include <queue>
#include <set>
#include <string>
#include <vector>

#include "board/BubbleMap.h"
#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "data/player/StoredList.h"
#include "engine/core/Format.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/script/ScriptDriver.h"
#include "framework/ui/UIManager.h"
#include "play/GameSystem.h"
#include "play/LevelEmitController.h"
#include "screens/level/WinView.h"

namespace Game {

namespace {

using eng::ScriptDriver;

// The colour of a bubble as a match sees it (plain 1..5, dragons 6..10), 0 for none.
int MatchColor(const Bubble* b) {
  if (!b) return 0;
  int t = b->m_bubbleType;
  return t >= 1 && t <= 5 ? t : t >= 6 && t <= 10 ? t - 5 : 0;
}

// How many bubbles of colour would join one landing at cell (it included).
int ClusterAt(const BubbleMap& map, Vector2Int cell, int color) {
  std::set<std::pair<int, int>> seen{{cell.x, cell.y}};
  std::queue<Vector2Int> open;
  open.push(cell);
  int n = 0;
  while (!open.empty()) {
    Vector2Int p = open.front();
    open.pop();
    ++n;
    for (Vector2Int q : map.GetSurroundPoints(p))
      if (MatchColor(map.GetBubble(q)) == color && seen.insert({q.x, q.y}).second) open.push(q);
  }
  return n;
}

// One shot of a scripted player: aim at each bubble in sight, see where the shot would
// land, and take the colour that pops most (or, to lose, least).
struct ShotPlan {
  bool found = false;
  int color = 1;
  eng::Vector2 screen;
};

ShotPlan PlanShot(GameSystem& level, bool toWin) {
  ShotPlan best;
  int bestScore = 0;
  BubbleMap& map = *level.bubbleMap();
  eng::Transform* container = level.bubbleContainer();
  eng::Camera* cam = eng::Camera::main();
  if (!cam || !container) return best;
  eng::Vector2 top = ScriptDriver::DesignToScreen(0, 230), bottom = ScriptDriver::DesignToScreen(0, 980);
  for (int r = 0; r <= map.RecaculateMaxRow(); ++r) {
    for (int c = 0; c < 12; ++c) {
      if (!map.GetBubble({r, c})) continue;
      // Any point on the line from the launcher aims the same way: take one in the open
      // board, below the head-up panel.
      eng::Vector3 target = map.GetBubblePosition(r, c), emit = map.GetEmitPosition();
      eng::Vector3 local, s;
      bool open = false;
      for (float t : {1.0f, 0.7f, 0.5f, 0.35f, 0.2f}) {
        local = {emit.x + (target.x - emit.x) * t, emit.y + (target.y - emit.y) * t, 0};
        s = cam->WorldToScreenPoint(container->TransformPoint(local));
        if ((open = s.y <= top.y && s.y >= bottom.y)) break;
      }
      if (!open) continue;
      map.OnCalculateFinalPoint(local);
      if (!map.CanHandle()) continue;
      Vector2Int land = map.GetFinalPoint();
      for (int color = 1; color <= 5; ++color) {
        int n = ClusterAt(map, land, color);
        // Winning prefers big pops high up (more falls); losing prefers no match at all.
        int score = toWin ? n * 100 - r : (n == 1 ? 1000 : 0) + r;
        if (score > bestScore) {
          bestScore = score;
          best = {true, color, {s.x, s.y}};
        }
      }
    }
  }
  map.EndCalculateFinalPoint();
  return best;
}

bool Shown(const char* view) {
  auto* ui = Framework::UIManager::HasInstance() ? Framework::UIManager::instance() : nullptr;
  return ui && ui->IsViewActive(view);
}

bool LevelOver() {
  return Shown("WinEffectView") || Shown("WinView") || Shown("BuyToContinueView") || Shown("LoseView");
}

// Presses on the planned point, holds two frames and lets go: pending until released.
std::string Shoot(GameSystem& level, bool toWin) {
  static int s_step = 0;
  static ShotPlan s_plan;
  if (s_step == 0) {
    if (LevelOver()) return {};
    if (!level.isControllable()) return ScriptDriver::Pending("the level never unlocked input");
    s_plan = PlanShot(level, toWin);
    if (!s_plan.found) return "no bubble in sight to aim at";
    level.emitController()->ForceChangeBubble(s_plan.color);
    level.bubbleMap()->OnEmitBubbleChange(level.emitController()->GetCurrentEmitBubble());
    eng::Input::PointerMove(s_plan.screen);
    eng::Input::PointerDown(s_plan.screen);
    s_step = 1;
    return ScriptDriver::Pending("the shot was never released");
  }
  eng::Input::PointerMove(s_plan.screen);
  if (++s_step < 4) return ScriptDriver::Pending("the shot was never released");
  eng::Input::PointerUp(s_plan.screen);
  s_step = 0;
  return {};
}

std::string ExpectWinStored() {
  auto* ui = Framework::UIManager::HasInstance() ? Framework::UIManager::instance() : nullptr;
  WinView* win = ui ? ui->GetView<WinView>() : nullptr;
  if (!win || !Shown("WinView")) return ScriptDriver::Pending("the win dialog is not shown");
  int shownStars = 0;
  for (const auto& star : win->stars())
    if (star.image() && star.image()->gameObject().activeSelf()) ++shownStars;
  const std::string shownScore = win->textScore()->text();
  int level = GameData::instance()->level;
  auto stored = StoredList::Read<std::vector<LevelInfo>>(LevelData::KeyLevelInfo);
  if (!stored || static_cast<int>(stored->size()) < level) return "no stored level records";
  const LevelInfo& info = (*stored)[level - 1];
  if (!info.isPass || std::to_string(info.score) != shownScore || info.starCount != shownStars)
    return ScriptDriver::Pending(
        eng::Format("stored level {0}: pass {1}, score {2}, stars {3}; the dialog shows {4} and {5} stars", level,
                    info.isPass, info.score, info.starCount, shownScore, shownStars));
  return {};
}

std::string Play(const ScriptDriver::Line& line) {
  if (line.args.empty()) return "expected: play set-shots N|expect-shots N|shoot-best|shoot-worst|expect-win-stored";
  const std::string& what = line.args[0];
  if (what == "expect-win-stored") return ExpectWinStored();
  GameSystem* level = GameSystem::Current();
  if (!level) return ScriptDriver::Pending("no level is in play");
  LevelEmitController* launcher = level->emitController();
  if (what == "set-shots" && line.args.size() > 1) {
    int keep = std::atoi(line.args[1].c_str());
    if (launcher && launcher->GetLeftEmitCount() > keep) launcher->DelEmitCount(launcher->GetLeftEmitCount() - keep);
  } else if (what == "expect-shots" && line.args.size() > 1) {
    int left = launcher ? launcher->GetLeftEmitCount() : -1;
    if (left != std::atoi(line.args[1].c_str()))
      return ScriptDriver::Pending("the launcher has " + std::to_string(left) + " shots");
  } else if (what == "shoot-best" || what == "shoot-worst") {
    return Shoot(*level, what == "shoot-best");
  } else {
    return "unknown play step " + what;
  }
  return {};
}

[[maybe_unused]] const bool s_registered = [] {
  ScriptDriver::Register("play", [](const ScriptDriver::Line& line, ScriptDriver&) { return Play(line); });
  return true;
}();

}  // namespace

}  // namespace Game
