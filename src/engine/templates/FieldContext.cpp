/*
 * Walks a reference path to its node and picks a component there by type name, for the references
 * FieldList defers.
 */
#include "engine/templates/FieldList.h"

namespace eng {

GameObject* FieldContext::FindNode(std::string_view path) const {
  GameObject* g = node;
  if (path.starts_with("~/") || path == "~") {
    g = root;
    path.remove_prefix(path.size() == 1 ? 1 : 2);
  }
  while (g && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b" means "a/b".
    if (part.empty() || part == ".") continue;
    if (part == "..") {
      g = g->parentObject();
      continue;
    }
    GameObject* next = nullptr;
    // The first match wins. Children about to be destroyed are passed over, so a replacement of
    // the same name is found.
    for (auto& ch : g->children())
      if (ch->name() == part && !ch->IsDestroyPending()) {
        next = ch.get();
        break;
      }
    g = next;
  }
  return g;
}

Component* FieldContext::FindComponent(GameObject& g, std::string_view typeName) {
  for (auto& c : g.components())
    if (c->TypeName() == typeName) return c.get();
  return nullptr;
}

}  // namespace eng
