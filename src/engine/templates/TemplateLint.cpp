/*
 * Walks each binding's path through the parsed specs, one name at a time, and collects messages
 * for what the path or its component lacks. The document check does the work; the entry version
 * loads a template for it, and CheckAll joins the results. Nested templates are loaded through
 * Templates on the way, so a check can fill that cache.
 */
#include "engine/templates/TemplateLint.h"

#include "engine/templates/Templates.h"

namespace eng {

namespace {

// A node seen through nested templates: an <Instance> stands for its template's root.
struct Resolved {
  const TemplateDocument* doc;
  const TemplateNodeSpec* nodeDef;
  int line;  // where the node appears in the checked file
};

// Follows at most 16 instances. It stops early, still on the <Instance>, when the inner template
// does not have exactly one root. The line is passed through unchanged.
Resolved Open(const TemplateDocument* doc, const TemplateNodeSpec* nodeDef, int line) {
  int guard = 0;
  while (nodeDef->kind == TemplateNodeSpec::Kind::Instance && guard++ < 16) {
    auto inner = Templates::Load(*nodeDef->Attribute("template"));  // cached: the pointer stays valid
    if (inner->roots.size() != 1) break;
    doc = inner.get();
    nodeDef = &inner->roots[0];
  }
  return {doc, nodeDef, line};
}

// Matches the name the built node will get: an instance without a name keeps that of its
// template's root.
std::string ChildName(const TemplateNodeSpec& s) {
  if (s.kind == TemplateNodeSpec::Kind::Instance && s.name.empty()) {
    auto inner = Templates::Load(*s.Attribute("template"));
    return inner->roots.empty() ? std::string() : inner->roots[0].name;
  }
  return s.name;
}

}  // namespace

std::vector<std::string> TemplateLint::Check(const TemplateDocument& doc, std::span<const Binding> bindings,
                                             std::string_view className) {
  std::vector<std::string> problems;
  if (doc.roots.size() != 1) {
    problems.push_back(doc.Where(1) + "a view template has one root");
    return problems;
  }
  std::string suffix = className.empty() ? std::string() : " for " + std::string(className);
  for (const Binding& b : bindings) {
    try {
      Resolved at = Open(&doc, &doc.roots[0], doc.roots[0].line);
      // "Content/BtnStart" is read as "Content", then "BtnStart". An empty path skips the loop and
      // checks the root itself.
      std::string_view rest = b.path;
      bool found = true;
      while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        const TemplateNodeSpec* next = nullptr;
        // Among siblings with the same name the first one wins.
        for (auto& ch : at.nodeDef->children)
          if (ChildName(ch) == part) {
            next = &ch;
            break;
          }
        if (!next) {
          found = false;
          break;
        }
        // Inside a nested template the lines are not this file's: keep the <Instance> line.
        at = Open(at.doc, next, at.doc == &doc ? next->line : at.line);
      }
      if (!found) {
        if (b.required())
          problems.push_back(doc.Where(at.line) + "missing node '" + std::string(b.path) + "'" +
                             (b.type.empty() ? std::string() : " (" + std::string(b.type) + ")") + suffix);
        continue;
      }
      // A child view binding needs just the node; its type serves the message above.
      if (b.kind == BindingKind::Component && !at.nodeDef->Component(b.type))
        problems.push_back(doc.Where(at.line) + "node '" + std::string(b.path) + "' has no " + std::string(b.type) +
                           suffix);
    } catch (const TemplateError& e) {
      // A nested template that fails to load costs this binding one problem, and the remaining
      // bindings are still checked.
      problems.push_back(e.what());
    }
  }
  return problems;
}

std::vector<std::string> TemplateLint::Check(const ViewBindingsEntry& entry) {
  try {
    return Check(*Templates::Load(entry.templateAddress), entry.bindings, entry.className);
  } catch (const TemplateError& e) {
    return {e.what()};
  }
}

std::vector<std::string> TemplateLint::CheckAll() {
  std::vector<std::string> all;
  for (auto& e : ViewBindings::All())
    for (auto& p : Check(e)) all.push_back(p);
  return all;
}

}  // namespace eng
