/*
 * Tags tweens with one shared id so that Stop can end them together with the scope's delays and
 * coroutines.
 */
#include "play/LevelScope.h"

#include "engine/core/App.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/motion/Tweens.h"

namespace Game {

eng::TweenPtr LevelScope::Own(eng::TweenPtr tween) {
  if (tween) tween->SetId(kTweenId);
  return tween;
}

void LevelScope::Stop() {
  m_delays.ClearAll();
  StopAllCoroutines();
  eng::Tweens::KillById(kTweenId);
}

// Checks tagged tweens and this scope's routines; m_delays is not consulted.
bool LevelScope::IsIdle() const {
  eng::App* app = eng::App::TryCurrent();
  if (eng::Tweens::PlayingCountById(kTweenId) > 0) return false;
  return !app || app->routines().CountOf(this) == 0;
}

void LevelScope::OnDestroy() {
  m_delays.ClearAll();
  eng::Tweens::KillById(kTweenId);
}

}  // namespace Game
