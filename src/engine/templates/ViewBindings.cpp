/*
 * Keeps the list of view classes and their binding tables, filled through Register and searched in
 * order of entry.
 */
#include "engine/templates/ViewBindings.h"

namespace eng {

namespace {
// Created on first use, because Register runs from static initializers in other files.
std::vector<ViewBindingsEntry>& Entries() {
  static std::vector<ViewBindingsEntry> s_entries;
  return s_entries;
}
}  // namespace

bool ViewBindings::Register(std::string className, std::string templateAddress, std::span<const Binding> bindings) {
  // The span does not copy the table, which must outlive the entry.
  Entries().push_back({std::move(className), std::move(templateAddress), bindings});
  return true;
}

const std::vector<ViewBindingsEntry>& ViewBindings::All() { return Entries(); }

const ViewBindingsEntry* ViewBindings::Find(std::string_view className) {
  for (auto& e : Entries())
    if (e.className == className) return &e;
  return nullptr;
}

}  // namespace eng
