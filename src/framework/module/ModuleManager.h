#pragma once
// Switches the stage of play: creates the new module from the registry, unloads every
// loaded module that is not persistent, runs the new module's loader behind the loading
// view, then its load step. A module that fails to load is dropped and the player goes
// back to the module that was left.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "framework/core/MonoSingleton.h"
#include "framework/event/Bundle.h"
#include "framework/module/BaseModule.h"
#include "framework/module/ModuleConfigManager.h"

namespace Game::Framework {

class ModuleManager : public MonoSingleton<ModuleManager> {
 public:
  void LoadModule(const std::string& moduleName, BundlePtr bundle);
  void UnloadModule(const std::string& moduleName, BundlePtr bundle);
  bool IsModuleLoad(const std::string& moduleName) const;
  BaseModule* GetModule(const std::string& moduleName) const;
  ModuleConfigManager& configManager() { return *m_ConfigManager; }

  // Called when a module cannot load and there is nothing to go back to (start-up fails).
  static inline std::function<void(const std::string&)> onFatal;

 protected:
  void OnInit() override;
  void OnDestroy() override;

 private:
  std::unique_ptr<BaseModule> CreateModule(const ModuleInfo& moduleInfo);
  eng::Routine LoadModuleProgress(BaseModule* module, BundlePtr bundle);
  void OnLoadFailed(const std::string& moduleName, const std::string& reason);

  // Loaded or still loading, in the order they were entered.
  std::vector<std::pair<std::string, std::unique_ptr<BaseModule>>> m_LoadedModuleDict;
  std::unique_ptr<ModuleConfigManager> m_ConfigManager;
};

}  // namespace Game::Framework
