#pragma once
// A loaded library of game code: opened by name next to the executable (compiled mode),
// or from bytes in memory after their signature was checked (interpreted mode). Its
// classes are found through the type registry under the assembly's name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/TypeRegistry.h"

namespace eng {

class Assembly {
 public:
  ~Assembly();
  Assembly(const Assembly&) = delete;
  Assembly& operator=(const Assembly&) = delete;

  // Opens lib<name>.so from the executable's folder, then the library search path; null
  // when it cannot be opened (the reason is in lastError()).
  static std::unique_ptr<Assembly> Load(const std::string& name);
  // Loads library bytes from memory (memfd, then dlopen). The caller has verified them.
  static std::unique_ptr<Assembly> LoadFromBytes(std::string_view bytes, const std::string& name);
  // The assembly of the code that is already linked into the process under that name
  // (the platform library), without opening anything.
  static std::unique_ptr<Assembly> Linked(const std::string& name);
  static const std::string& lastError();

  const std::string& name() const { return m_name; }
  TypeInfo* GetType(const std::string& fullName) const;

 private:
  Assembly(std::string name, void* handle) : m_name(std::move(name)), m_handle(handle) {}
  std::string m_name;
  void* m_handle = nullptr;
};

}  // namespace eng
