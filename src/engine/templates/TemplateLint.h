#pragma once
// Checks a template against a view class's bindings without building it: every required
// path must reach a node (through nested templates too), and a component binding's node must
// carry that component. Each problem names the file, the line of the deepest node the path
// reached, and the path.
#include <span>
#include <string>
#include <vector>

#include "engine/templates/TemplateDocument.h"
#include "engine/templates/ViewBindings.h"

namespace eng {

class TemplateLint {
 public:
  static std::vector<std::string> Check(const TemplateDocument& doc, std::span<const Binding> bindings,
                                        std::string_view className = {});
  // Loads the entry's template and checks it; a template that cannot be read is one problem.
  static std::vector<std::string> Check(const ViewBindingsEntry& entry);
  // Every registered view class.
  static std::vector<std::string> CheckAll();
};

}  // namespace eng
