#pragma once
// What a view class needs of its template: one constant table of child paths, each a plain
// node (optional), a component of a type (required) or a child view bound to that node
// (required). Classes enter their table once, with the template address they load:
//   static constexpr eng::Binding kBindings[] = {
//     {"Content/BtnStart", eng::BindingKind::Component, "Button"},
//     {"Content/Tips", eng::BindingKind::Node},
//   };
//   ENG_REGISTER_VIEW_BINDINGS(StartView, "Prefab/View/StartView", kBindings);
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/templates/ComponentRegistry.h"

namespace eng {

enum class BindingKind { Node, Component, ChildView };

struct Binding {
  std::string_view path;
  BindingKind kind = BindingKind::Node;
  std::string_view type = {};  // the component type; the child view's class, for messages
  bool required() const { return kind != BindingKind::Node; }
};

struct ViewBindingsEntry {
  std::string className;
  std::string templateAddress;
  std::span<const Binding> bindings;
};

class ViewBindings {
 public:
  static bool Register(std::string className, std::string templateAddress, std::span<const Binding> bindings);
  static const std::vector<ViewBindingsEntry>& All();
  static const ViewBindingsEntry* Find(std::string_view className);
};

#define ENG_REGISTER_VIEW_BINDINGS(Class, address, table)                         \
  [[maybe_unused]] static const bool ENG_REGISTER_CONCAT(s_bindings_, __LINE__) = \
      ::eng::ViewBindings::Register(#Class, address, table)

}  // namespace eng
