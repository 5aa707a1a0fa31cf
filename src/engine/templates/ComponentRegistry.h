#pragma once
// Type name -> maker and field table, so templates build components by name and set their
// fields from attributes. Every component class registers itself with one line in its .cpp:
//   ENG_REGISTER_COMPONENT(Button);
// and describes its template fields in a static DescribeFields(FieldList<Button>&).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace eng {

class ComponentRegistry {
 public:
  struct Entry {
    std::string name;
    std::function<std::unique_ptr<Component>()> make;
    std::vector<FieldInfo> fields;
    const FieldInfo* FindField(std::string_view n) const {
      for (auto& f : fields)
        if (f.name == n) return &f;
      return nullptr;
    }
  };

  static ComponentRegistry& Instance();
  const Entry* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

  template <class T>
  static bool Add() {
    Entry e;
    e.name = T::kTypeName;
    e.make = [] { return std::make_unique<T>(); };
    if constexpr (requires(FieldList<T> & f) { T::DescribeFields(f); }) {
      FieldList<T> list;
      T::DescribeFields(list);
      e.fields = std::move(list).Take();
    }
    Instance().m_entries[e.name] = std::move(e);
    return true;
  }

 private:
  std::map<std::string, Entry, std::less<>> m_entries;
};

#define ENG_REGISTER_CONCAT2(a, b) a##b
#define ENG_REGISTER_CONCAT(a, b) ENG_REGISTER_CONCAT2(a, b)
#define ENG_REGISTER_COMPONENT(Class)                                               \
  [[maybe_unused]] static const bool ENG_REGISTER_CONCAT(s_registered_, __LINE__) = \
      ::eng::ComponentRegistry::Add<Class>()

}  // namespace eng
