#pragma once
// The domain of the game assembly loaded from bytes: the assembly, and what its code may
// cross into compiled code with — cross-binding adapters, delegate signatures and the
// convertors that turn a delegate of a registered signature into the concrete callback
// type that compiled code expects. The host makes every registration before the entry runs.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Assembly.h"

namespace Game::Framework {

class AppDomain {
 public:
  struct Signature {
    bool function = false;  // a function returns `result`; a method nothing
    std::vector<std::string> parameters;
    std::string result;
    std::string Key() const;  // "method(int,string)", "function(object)->bool"
  };
  // Turns a delegate (held in an std::any) into the target callback type (in an std::any).
  using Convert = std::function<std::any(const std::any&)>;
  struct Convertor {
    std::string target;
    std::string fromSignature;
    Convert convert;
  };

  void LoadAssembly(std::unique_ptr<eng::Assembly> assembly) { m_Assembly = std::move(assembly); }
  eng::Assembly* assembly() const { return m_Assembly.get(); }

  void RegisterCrossBindingAdaptor(const std::string& name) { m_Adaptors.push_back(name); }
  void RegisterRedirection(const std::string& name) { m_Redirections.push_back(name); }
  void RegisterDelegate(Signature s) { m_Signatures.push_back(std::move(s)); }
  void RegisterDelegateConvertor(Convertor c) { m_Convertors.push_back(std::move(c)); }

  bool HasSignature(const std::string& key) const;
  // Applies the convertor for the target type; throws std::bad_cast when the delegate is
  // not of the convertor's signature, std::out_of_range when no convertor is registered.
  std::any ConvertDelegate(const std::string& target, const std::any& delegate) const;

  const std::vector<std::string>& adaptors() const { return m_Adaptors; }
  const std::vector<std::string>& redirections() const { return m_Redirections; }
  const std::vector<Signature>& signatures() const { return m_Signatures; }
  const std::vector<Convertor>& convertors() const { return m_Convertors; }

  // Creates the entry object of a type by full name; null when the type is missing.
  std::shared_ptr<void> CreateInstance(const std::string& typeName) const;
  eng::TypeInfo* GetType(const std::string& typeName) const;

 private:
  std::unique_ptr<eng::Assembly> m_Assembly;
  std::vector<std::string> m_Adaptors;
  std::vector<std::string> m_Redirections;
  std::vector<Signature> m_Signatures;
  std::vector<Convertor> m_Convertors;
};

}  // namespace Game::Framework
