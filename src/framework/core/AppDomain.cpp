/*
 * Builds the text keys of delegate signatures and looks up signatures, convertors and types for
 * the host. Both registration lists are scanned in order, so the first convertor registered for a
 * target wins.
 */
#include "framework/core/AppDomain.h"

#include <stdexcept>

namespace Game::Framework {

std::string AppDomain::Signature::Key() const {
  std::string k = function ? "function(" : "method(";
  for (size_t i = 0; i < parameters.size(); ++i) k += (i ? "," : "") + parameters[i];
  k += ")";
  if (function) k += "->" + result;
  return k;
}

bool AppDomain::HasSignature(const std::string& key) const {
  for (auto& s : m_Signatures)
    if (s.Key() == key) return true;
  return false;
}

std::any AppDomain::ConvertDelegate(const std::string& target, const std::any& delegate) const {
  for (auto& c : m_Convertors)
    if (c.target == target) return c.convert(delegate);
  throw std::out_of_range("no delegate convertor for " + target);
}

eng::TypeInfo* AppDomain::GetType(const std::string& typeName) const {
  return m_Assembly ? m_Assembly->GetType(typeName) : nullptr;
}

std::shared_ptr<void> AppDomain::CreateInstance(const std::string& typeName) const {
  eng::TypeInfo* t = GetType(typeName);
  // Null both for an unknown type and for one that has no create function.
  return t && t->create ? t->create() : nullptr;
}

}  // namespace Game::Framework
