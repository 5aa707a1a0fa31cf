#pragma once
// Base of plain objects without a scene object of their own: their routines and delayed
// actions run on the CoroutineManager's object, so all of them share its pending map.
// (The sound shortcuts PlaySfx, PlayBgm and StopBgm come with the audio manager.)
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
};

}  // namespace Game::Framework
