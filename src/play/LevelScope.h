#pragma once
// The host of everything a level starts: routines and delayed actions run on its object,
// and tweens carry its id, so leaving or restarting the level (Stop, or destroying the
// object) ends them all and nothing runs on a released board.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/core/DelayedActions.h"

namespace Game {

class LevelScope : public eng::Component {
  ENG_COMPONENT(LevelScope)

 public:
  static constexpr const char* kTweenId = "LevelScope";

  LevelScope() = default;
  // A copy starts with nothing pending.
  LevelScope(const LevelScope& other) : eng::Component(other) {}

  eng::RoutineHandle Run(eng::Routine routine) { return StartCoroutine(std::move(routine)); }
  // Delayed actions, one pending run per action (the framework's rule).
  void Post(eng::Action<> action) { m_delays.Post(this, 0, std::move(action)); }
  void PostDelay(float seconds, eng::Action<> action) { m_delays.Post(this, seconds, std::move(action)); }
  bool HasDelay(const eng::Action<>& action) const { return m_delays.IsPending(action); }
  // Tags a tween as the level's.
  static eng::TweenPtr Own(eng::TweenPtr tween);
  // Ends every routine, delayed action and tween of the level.
  void Stop();
  // No routine, delayed action or tween of the level is left.
  bool IsIdle() const;

 protected:
  void OnDestroy() override;

 private:
  Framework::DelayedActions m_delays;
};

}  // namespace Game
