/*
 * Holds the one registry, built on first use so that Add can run from static initialisers, and
 * looks entries up by type name.
 */
#include "engine/templates/ComponentRegistry.h"

namespace eng {

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry s_instance;
  return s_instance;
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  // The map's std::less<> allows searching by string_view without building a string.
  auto it = m_entries.find(name);
  return it == m_entries.end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> out;
  for (auto& [k, v] : m_entries) out.push_back(k);
  return out;
}

}  // namespace eng
