#pragma once
// The host of everything a level starts for its shots: routines run on its object, and
// tweens carry its id, so leaving the level (Stop or destroying the object) ends them all.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"

namespace Game {

class LevelScope : public eng::Component {
  ENG_COMPONENT(LevelScope)

 public:
  static constexpr const char* kTweenId = "LevelScope";

  eng::RoutineHandle Run(eng::Routine routine) { return StartCoroutine(std::move(routine)); }
  // Tags a tween as the level's.
  static eng::TweenPtr Own(eng::TweenPtr tween);
  // Ends every routine and tween of the level.
  void Stop();

 protected:
  void OnDestroy() override;
};

}  // namespace Game
