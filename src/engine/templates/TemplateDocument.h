#pragma once
// A parsed template: the tree of <Node> (UI node), <Object> (plain transform) and <Instance>
// (another template placed here) elements, with their attributes, their component elements
// and the line of each, as read from one file. Scenes (<Scene> root) hold several roots.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

// A template that cannot be read or built; the message starts with "file:line:".
class TemplateError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using TemplateAttributes = std::vector<std::pair<std::string, std::string>>;

struct TemplateComponentSpec {
  std::string type;
  int line = 0;
  TemplateAttributes fields;
};

struct TemplateNodeSpec {
  enum class Kind { Node, Object, Instance };
  Kind kind = Kind::Node;
  std::string name;
  int line = 0;
  TemplateAttributes attributes;
  std::vector<TemplateComponentSpec> components;
  std::vector<TemplateNodeSpec> children;

  const std::string* Attribute(std::string_view key) const {
    for (auto& [k, v] : attributes)
      if (k == key) return &v;
    return nullptr;
  }
  const TemplateComponentSpec* Component(std::string_view type) const {
    for (auto& c : components)
      if (c.type == type) return &c;
    return nullptr;
  }
};

struct TemplateDocument {
  std::string address;
  std::string file;
  bool isScene = false;
  std::vector<TemplateNodeSpec> roots;

  std::string Where(int line) const { return file + ":" + std::to_string(line) + ": "; }
};

}  // namespace eng
