#pragma once
// The framework's one argument bag: whoever opens a view, loads a module or posts a named
// event fills one (or passes none) and the receiver reads the members it knows about. The
// maps are made on first read, so a bundle nobody asked for a map holds none. Values are
// shared, not copied; a bundle travels as a BundlePtr and lives while someone holds it.
#include <any>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/core/Delegate.h"

namespace Game::Framework {

class Bundle {
 public:
  Bundle() = default;

  std::string stringValue;
  int intValue = 0;
  bool boolValue = false;
  std::any objectValue;  // the receiver knows its class by convention
  eng::Action<> callback;

  std::unordered_map<std::string, std::string>& stringDict() { return Lazy(m_StringDict); }
  std::unordered_map<std::string, int>& intDict() { return Lazy(m_IntDict); }
  std::unordered_map<std::string, std::any>& objectDict() { return Lazy(m_ObjectDict); }
  std::unordered_map<std::string, bool>& boolDict() { return Lazy(m_BoolDict); }
  std::unordered_map<std::string, eng::Action<>>& callbackDict() { return Lazy(m_CallbackDict); }

  // Whether any map has been made yet.
  bool HasDicts() const { return m_StringDict || m_IntDict || m_ObjectDict || m_BoolDict || m_CallbackDict; }

 private:
  template <class M>
  static M& Lazy(std::unique_ptr<M>& slot) {
    if (!slot) slot = std::make_unique<M>();
    return *slot;
  }

  std::unique_ptr<std::unordered_map<std::string, std::string>> m_StringDict;
  std::unique_ptr<std::unordered_map<std::string, int>> m_IntDict;
  std::unique_ptr<std::unordered_map<std::string, std::any>> m_ObjectDict;
  std::unique_ptr<std::unordered_map<std::string, bool>> m_BoolDict;
  std::unique_ptr<std::unordered_map<std::string, eng::Action<>>> m_CallbackDict;
};

using BundlePtr = std::shared_ptr<Bundle>;

}  // namespace Game::Framework
