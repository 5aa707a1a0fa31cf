#pragma once
// The registry as the module manager sees it: a map by name and a list in registry order,
// which rows may be added to, replaced in or removed from at run time.
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/module/ModuleInfo.h"

namespace Game::Framework {

class ModuleConfigManager {
 public:
  ModuleConfigManager() { Reload(); }

  ModuleInfoPtr GetModuleInfo(const std::string& moduleName) const;
  const std::unordered_map<std::string, ModuleInfoPtr>& GetModuleDict() const { return m_ConfigDict; }
  const std::vector<ModuleInfoPtr>& GetModuleList() const { return m_ConfigList; }
  // Replaces the map's row of a known name (the list keeps the old row).
  bool SetModuleInfo(ModuleInfoPtr module);
  bool AddModule(ModuleInfoPtr module);
  bool RemoveModule(const std::string& moduleName);
  // Rebuilds both from the registry, dropping rows added or replaced at run time.
  void Reload();

 private:
  std::unordered_map<std::string, ModuleInfoPtr> m_ConfigDict;
  std::vector<ModuleInfoPtr> m_ConfigList;
};

}  // namespace Game::Framework
