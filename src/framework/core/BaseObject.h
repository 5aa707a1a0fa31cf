#pragma once
// Base of plain objects without a scene object of their own: their routines and delayed
// actions run on the CoroutineManager's object, so all of them share its pending map.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"

namespace Game::Framework {

class BaseObject {
 public:
  virtual ~BaseObject() = default;

  static eng::RoutineHandle StartCoroutine(eng::Routine routine);
  static void StopCoroutine(const eng::RoutineHandle& routine);
  static void Post(eng::Action<> action);
  static void PostDelay(float delay, eng::Action<> action);

  // The audio manager's effect and music playback.
  static void PlaySfx(const std::string& clip);
  static void PlayBgm(const std::string& clip);
  static void StopBgm();
};

}  // namespace Game::Framework
