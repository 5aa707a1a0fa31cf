#pragma once
// Classes created by name ("Game.GameEngine", module and view classes), with the
// parameterless methods that are invoked by name. Each library registers its classes
// when it is loaded, tagged with its assembly name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct TypeInfo {
  std::string fullName;
  std::string assembly;
  std::function<std::shared_ptr<void>()> create;
  std::map<std::string, std::function<void(void*)>> methods;
};

class TypeRegistry {
 public:
  static TypeRegistry& Instance();

  template <class T>
  TypeInfo& Register(const std::string& fullName, const std::string& assembly) {
    TypeInfo& t = Add(fullName, assembly);
    t.create = [] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
    return t;
  }
  template <class T>
  void RegisterMethod(const std::string& fullName, const std::string& assembly, const std::string& method,
                      void (T::*fn)()) {
    TypeInfo* t = Find(fullName, assembly);
    if (t) t->methods[method] = [fn](void* obj) { (static_cast<T*>(obj)->*fn)(); };
  }

  // The type of that name in that assembly (any assembly when empty); null when missing.
  TypeInfo* Find(const std::string& fullName, const std::string& assembly = "");
  // Forgets the types of an assembly (it is being unloaded).
  void RemoveAssembly(const std::string& assembly);
  std::vector<std::string> TypesOf(const std::string& assembly) const;

 private:
  TypeInfo& Add(const std::string& fullName, const std::string& assembly);
  std::vector<std::unique_ptr<TypeInfo>> m_types;
};

// Registers T under its full name when the library that holds this line is loaded.
// BUBBLES_ASSEMBLY_NAME is set per library by the build.
#define ENG_REGISTER_TYPE(T, FullName)                                            \
  namespace {                                                                     \
  [[maybe_unused]] const bool s_registered_##T = [] {                             \
    ::eng::TypeRegistry::Instance().Register<T>(FullName, BUBBLES_ASSEMBLY_NAME); \
    return true;                                                                  \
  }();                                                                            \
  }

}  // namespace eng
