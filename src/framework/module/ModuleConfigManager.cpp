/*
 * Holds the registry rows twice, in a map for lookup and in a list for order. The rows are shared
 * and immutable, so changing one means swapping its pointer, and whoever holds the old pointer
 * keeps the old row. Unsuitable changes are refused with false.
 */
#include "framework/module/ModuleConfigManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "framework/module/ModuleConfig.h"

namespace Game::Framework {

ModuleInfoPtr ModuleConfigManager::GetModuleInfo(const std::string& moduleName) const {
  auto it = m_ConfigDict.find(moduleName);
  return it == m_ConfigDict.end() ? nullptr : it->second;
}

bool ModuleConfigManager::SetModuleInfo(ModuleInfoPtr module) {
  if (!module || module->name.empty() || !m_ConfigDict.count(module->name)) return false;
  m_ConfigDict[module->name] = std::move(module);
  return true;
}

bool ModuleConfigManager::AddModule(ModuleInfoPtr module) {
  if (!module || module->name.empty() || m_ConfigDict.count(module->name)) return false;
  m_ConfigDict[module->name] = module;
  m_ConfigList.push_back(std::move(module));
  return true;
}

bool ModuleConfigManager::RemoveModule(const std::string& moduleName) {
  auto it = m_ConfigDict.find(moduleName);
  if (it == m_ConfigDict.end()) return false;
  m_ConfigDict.erase(it);
  // Goes through the whole list, since Reload can leave a repeated name in it more than once.
  std::erase_if(m_ConfigList, [&](const ModuleInfoPtr& m) { return m->name == moduleName; });
  return true;
}

void ModuleConfigManager::Reload() {
  m_ConfigDict.clear();
  m_ConfigList.clear();
  for (const ModuleInfo& row : ModuleConfig::Value()) {
    auto info = std::make_shared<const ModuleInfo>(row);
    // Listed before the check: two rows of one name give two list entries, while the map keeps the
    // first.
    m_ConfigList.push_back(info);
    if (m_ConfigDict.count(row.name)) {
      // U+FF1A, as the message has always been written.
      eng::Log::Error(eng::Format("module \xEF\xBC\x9A{0} is defined multiple times.", row.name));
      continue;
    }
    m_ConfigDict[row.name] = info;
  }
}

}  // namespace Game::Framework
