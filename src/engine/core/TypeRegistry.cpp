/*
 * Holds a single list of type records, looked up by a linear search on full name and assembly. The
 * records live behind unique_ptr, so a reference from Add or Find survives growth of the list, but
 * not the removal of its assembly.
 */
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace eng {

// Built on first use, so static initializers can register types whatever order they run in.
TypeRegistry& TypeRegistry::Instance() {
  static TypeRegistry r;
  return r;
}

TypeInfo& TypeRegistry::Add(const std::string& fullName, const std::string& assembly) {
  // A repeated registration gets the existing record back, keeping its methods.
  if (TypeInfo* t = Find(fullName, assembly)) return *t;
  m_types.push_back(std::make_unique<TypeInfo>());
  m_types.back()->fullName = fullName;
  m_types.back()->assembly = assembly;
  return *m_types.back();
}

// With an empty assembly the earliest registered match wins.
TypeInfo* TypeRegistry::Find(const std::string& fullName, const std::string& assembly) {
  for (auto& t : m_types)
    if (t->fullName == fullName && (assembly.empty() || t->assembly == assembly)) return t.get();
  return nullptr;
}

void TypeRegistry::RemoveAssembly(const std::string& assembly) {
  std::erase_if(m_types, [&](const std::unique_ptr<TypeInfo>& t) { return t->assembly == assembly; });
}

std::vector<std::string> TypeRegistry::TypesOf(const std::string& assembly) const {
  std::vector<std::string> out;
  for (auto& t : m_types)
    if (t->assembly == assembly) out.push_back(t->fullName);
  return out;
}

}  // namespace eng
