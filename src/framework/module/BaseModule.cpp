/*
 * Forwards module switches, coroutines and delayed actions to the shared managers, so that modules
 * need not reach for them.
 */
#include "framework/module/BaseModule.h"

#include "framework/core/CoroutineManager.h"
#include "framework/module/ModuleManager.h"

namespace Game::Framework {

void BaseModule::LoadModule(const std::string& moduleName, BundlePtr bundle) {
  ModuleManager::instance()->LoadModule(moduleName, std::move(bundle));
}

void BaseModule::UnLoadModule(const std::string& moduleName, BundlePtr bundle) {
  ModuleManager::instance()->UnloadModule(moduleName, std::move(bundle));
}

eng::RoutineHandle BaseModule::StartCoroutine(eng::Routine routine) {
  return CoroutineManager::instance()->StartCoroutine(std::move(routine));
}

void BaseModule::StopCoroutine(const eng::RoutineHandle& routine) {
  CoroutineManager::instance()->StopCoroutine(routine);
}

void BaseModule::PostDelay(eng::Action<> action, float time) {
  // The coroutine manager runs the delay, but the pending runs are recorded in this module's own
  // m_delayRoutines, so ClearAllDelay reaches no other module's.
  m_delayRoutines.Post(CoroutineManager::instance()->adapter(), time, std::move(action));
}

}  // namespace Game::Framework
