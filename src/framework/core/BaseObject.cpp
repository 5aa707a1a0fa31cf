/*
 * Forwards each call to one of two singletons: routines and delayed actions go to
 * CoroutineManager, sound to AudioManager.
 */
#include "framework/core/BaseObject.h"

#include "framework/audio/AudioManager.h"
#include "framework/core/CoroutineManager.h"

namespace Game::Framework {

// The routine belongs to the manager and not to the caller, so a routine that uses its caller must
// itself keep that object alive.
eng::RoutineHandle BaseObject::StartCoroutine(eng::Routine routine) {
  return CoroutineManager::instance()->StartCoroutine(std::move(routine));
}

void BaseObject::StopCoroutine(const eng::RoutineHandle& routine) {
  CoroutineManager::instance()->StopCoroutine(routine);
}

void BaseObject::Post(eng::Action<> action) { CoroutineManager::instance()->Post(std::move(action)); }

void BaseObject::PostDelay(float delay, eng::Action<> action) {
  CoroutineManager::instance()->PostDelay(delay, std::move(action));
}

void BaseObject::PlaySfx(const std::string& clip) { AudioManager::instance()->PlaySfx(clip); }
void BaseObject::PlayBgm(const std::string& clip) { AudioManager::instance()->PlayBgm(clip); }
void BaseObject::StopBgm() { AudioManager::instance()->StopBgm(); }

}  // namespace Game::Framework
