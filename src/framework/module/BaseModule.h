#pragma once
// Base of the modules, one per stage of play. A module is created anew from the registry
// for every load; what must outlive a switch lives in singletons.
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/core/DelayedActions.h"
#include "framework/event/Bundle.h"
#include "framework/module/ModuleInfo.h"

namespace Game::Framework {

class ModuleLoader;

class BaseModule {
 public:
  virtual ~BaseModule() = default;

  bool isLoaded = false;
  std::string moduleName;
  ModuleInfoPtr moduleInfo;

  void Init() { OnInit(); }

  // The loader that runs behind the loading view before OnLoad; none by default.
  virtual ModuleLoader* GetLoader() { return nullptr; }
  // Right after creation, before the modules it replaces are unloaded.
  virtual void OnInit() = 0;
  // After the loader finished, with the bundle the switch was asked with: show the module's screens.
  virtual void OnLoad(BundlePtr bundle) = 0;
  // When another module replaces this one: undo OnLoad, hide and release its screens.
  virtual void OnUnload(BundlePtr bundle) = 0;

 protected:
  static void LoadModule(const std::string& moduleName, BundlePtr bundle);
  static void UnLoadModule(const std::string& moduleName, BundlePtr bundle);
  static eng::RoutineHandle StartCoroutine(eng::Routine routine);
  static void StopCoroutine(const eng::RoutineHandle& routine);
  // Delayed actions on the coroutine manager, one pending run per action.
  void PostDelay(eng::Action<> action, float time);
  void ClearDelay(const eng::Action<>& action) { m_delayRoutines.Clear(action); }
  void ClearAllDelay() { m_delayRoutines.ClearAll(); }

 private:
  DelayedActions m_delayRoutines;
};

}  // namespace Game::Framework
