/*
 * Carries a switch of module from the request to the running module. LoadModule creates the new
 * module and unloads the old ones straight away, then a coroutine waits for the loader and runs
 * OnLoad. The module enters the list before that coroutine starts, so GetModule finds it while it
 * is still loading, and isLoaded tells the two states apart. Exceptions from creating or loading
 * it end in OnLoadFailed, which turns back to the module that was left.
 */
#include "framework/module/ModuleManager.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "framework/core/ModuleSwitch.h"
#include "framework/module/ModuleLoader.h"
#include "framework/module/ModuleOpenData.h"

namespace Game::Framework {

namespace {
// Runs one teardown step; whatever it throws is logged with the module's name, so the
// steps after it still run.
template <class Fn>
void Guarded(const std::string& moduleName, const char* step, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    eng::Log::ErrorF("module : {0} failed to unload ({1}): {2}", moduleName, step, e.what());
  } catch (...) {
    eng::Log::ErrorF("module : {0} failed to unload ({1}): unknown error", moduleName, step);
  }
}
}  // namespace

void ModuleManager::OnInit() {
  m_ConfigManager = std::make_unique<ModuleConfigManager>();
  // Level play and the screens switch modules through ModuleSwitch, below this layer.
  ModuleSwitch::SetHandler([this](const std::string& moduleName, const std::string& fromModule) {
    // An empty origin leaves the one recorded earlier in force.
    if (!fromModule.empty()) ModuleOpenData::instance()->formModule = fromModule;
    LoadModule(moduleName, nullptr);
  });
}

void ModuleManager::OnDestroy() {
  // The handler captures this manager, so it must be cleared before the manager goes.
  ModuleSwitch::SetHandler(nullptr);
  // Modules go with the manager; their unload steps are not run at teardown.
  m_LoadedModuleDict.clear();
}

BaseModule* ModuleManager::GetModule(const std::string& moduleName) const {
  for (auto& [name, m] : m_LoadedModuleDict)
    if (name == moduleName) return m.get();
  return nullptr;
}

bool ModuleManager::IsModuleLoad(const std::string& moduleName) const {
  BaseModule* m = GetModule(moduleName);
  return m && m->isLoaded;
}

std::unique_ptr<BaseModule> ModuleManager::CreateModule(const ModuleInfo& info) {
  std::unique_ptr<BaseModule> module = info.type.create ? info.type.create() : nullptr;
  if (!module) return nullptr;
  // Init runs before the row and the name are filled in, so it can't read them from the module.
  module->Init();
  module->moduleInfo = m_ConfigManager->GetModuleInfo(info.name);
  module->moduleName = info.name;
  return module;
}

void ModuleManager::LoadModule(const std::string& moduleName, BundlePtr bundle) {
  // A module still loading counts here too, so a second request for it is logged and ignored.
  if (GetModule(moduleName)) {
    eng::Log::Error("module : " + moduleName + " is loaded.");
    return;
  }
  ModuleInfoPtr info = m_ConfigManager->GetModuleInfo(moduleName);
  if (!info) {
    eng::Log::Error("module : " + moduleName + " is not in the config.");
    return;
  }
  std::unique_ptr<BaseModule> module;
  try {
    // Created before anything is unloaded, so a failure here leaves the current module running. If
    // "Game" throws while "Hall" is open and recorded as the origin, OnLoadFailed asks for "Hall",
    // which is still loaded, and that request is only logged.
    module = CreateModule(*info);
  } catch (const std::exception& e) {
    OnLoadFailed(moduleName, e.what());
    return;
  } catch (...) {
    OnLoadFailed(moduleName, "unknown error");
    return;
  }
  if (!module) {
    eng::Log::Error("module : " + moduleName + " is not exist.");
    return;
  }
  // Names are collected first because UnloadModule erases from the list being walked. A module
  // whose row has since been removed counts as not persistent.
  std::vector<std::string> toUnload;
  for (auto& [name, m] : m_LoadedModuleDict) {
    ModuleInfoPtr row = m_ConfigManager->GetModuleInfo(name);
    if (!row || !row->persistent) toUnload.push_back(name);
  }
  for (auto& name : toUnload) UnloadModule(name, nullptr);
  BaseModule* raw = module.get();
  m_LoadedModuleDict.emplace_back(raw->moduleName, std::move(module));
  StartCoroutine(LoadModuleProgress(raw, std::move(bundle)));
}

void ModuleManager::UnloadModule(const std::string& moduleName, BundlePtr bundle) {
  auto it = std::find_if(m_LoadedModuleDict.begin(), m_LoadedModuleDict.end(),
                         [&](auto& p) { return p.first == moduleName; });
  if (it == m_LoadedModuleDict.end()) {
    eng::Log::ErrorF("module : {0} is not loaded.", moduleName);
    return;
  }
  BaseModule* m = it->second.get();
  // The loading coroutine still uses a raw pointer to the module, so destroying it now would leave
  // that pointer dangling.
  if (!m->isLoaded) {
    eng::Log::ErrorF("module : {0} is loading, can not unload.", moduleName);
    return;
  }
  eng::Log::InfoF("unload module: {0}", m->moduleName);
  // Ownership moves here so that the module outlives its list entry until both teardown steps have
  // run. OnUnload goes first, while what the loader brought in is still there.
  std::unique_ptr<BaseModule> owned = std::move(it->second);
  m_LoadedModuleDict.erase(it);
  Guarded(moduleName, "OnUnload", [&] { owned->OnUnload(std::move(bundle)); });
  Guarded(moduleName, "loader", [&] {
    if (ModuleLoader* loader = owned->GetLoader()) loader->UnLoad();
  });
}

eng::Routine ModuleManager::LoadModuleProgress(BaseModule* module, BundlePtr bundle) {
  // Copied because OnLoadFailed destroys the module and goes on using the name.
  std::string name = module->moduleName;
  ModuleLoader* loader = nullptr;
  std::string failure;
  try {
    loader = module->GetLoader();
    if (loader) {
      loader->StartLoad();
      co_await loader->Load();
      ModuleLoader* shown = loader;
      loader = nullptr;  // hidden below; a failing load step must not hide it twice
      shown->EndLoad();
    }
    eng::Log::InfoF("load module: {0}", name);
    module->OnLoad(std::move(bundle));
    // Set only once OnLoad has returned, so a module whose load step throws never counts as
    // loaded.
    module->isLoaded = true;
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "unknown error";
  }
  if (!failure.empty()) {
    // The pointer is still set only when the failure came before the view was hidden, as when Load
    // throws.
    if (loader) loader->EndLoad();
    OnLoadFailed(name, failure);
    co_return;
  }
  co_await eng::NextFrame{};
}

void ModuleManager::OnLoadFailed(const std::string& moduleName, const std::string& reason) {
  eng::Log::ErrorF("module : {0} failed to load: {1}", moduleName, reason);
  auto it = std::find_if(m_LoadedModuleDict.begin(), m_LoadedModuleDict.end(),
                         [&](auto& p) { return p.first == moduleName; });
  if (it != m_LoadedModuleDict.end()) {
    // OnUnload is not called, since OnLoad never completed; only the loader releases what it has.
    // A module that failed during creation has no entry and skips this block.
    std::unique_ptr<BaseModule> dropped = std::move(it->second);
    m_LoadedModuleDict.erase(it);
    Guarded(moduleName, "loader", [&] {
      if (ModuleLoader* l = dropped->GetLoader()) l->UnLoad();
    });
  }
  std::string back = ModuleOpenData::instance()->formModule;
  // Going back to the module that just failed would repeat the failure without end. If "Game"
  // fails after "Hall", "Hall" is loaded again; the origin still reads "Hall", so if that fails
  // too, back equals moduleName and onFatal is called. A failure of "Login" at start-up ends there
  // directly, as "Login" is the origin's initial value.
  if (back.empty() || back == moduleName || !m_ConfigManager->GetModuleInfo(back)) {
    std::string message = "module " + moduleName + " could not be loaded: " + reason;
    if (onFatal) onFatal(message);
    return;
  }
  LoadModule(back, nullptr);
}

}  // namespace Game::Framework
