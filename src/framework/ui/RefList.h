/*
 * Splits list fields at ';'. Colours are read at once, while references are queued as deferred
 * lookups. Each lookup writes through a raw pointer into the output vector, so that vector must
 * keep its storage until the queue has run.
 */
#pragma once
// Template fields that hold several references ("A#UIToggle;B#UIToggle") or several colours
// ("#FF0000;#00FF00"), separated by ';'. References resolve once the template is built.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/FieldParse.h"

namespace Game::Framework::RefList {

// One reference into a handle that stays put until the template is built.
template <class U>
void ParseOne(eng::Handle<U>& target, std::string part, eng::FieldContext& ctx) {
  eng::FieldContext c = ctx;
  auto* slot = &target;
  // The context is captured by copy, so the lookup does not depend on the caller's object staying
  // alive.
  ctx.deferred->push_back([slot, part, c](std::string& err) {
    auto hash = part.find('#');
    // "A#UIToggle" splits into path A and type UIToggle; without '#' the whole part is the path
    // and the type is empty.
    std::string path = part.substr(0, hash);
    std::string type = hash == std::string::npos ? std::string() : part.substr(hash + 1);
    eng::GameObject* g = c.FindNode(path);
    if (!g) {
      err = "reference '" + part + "' finds no node";
      return false;
    }
    if constexpr (std::is_same_v<U, eng::GameObject>) {
      *slot = eng::Handle<eng::GameObject>(g);
    } else {
      eng::Component* comp = type.empty() ? static_cast<eng::Component*>(g->GetComponent<U>())
                                          : eng::FieldContext::FindComponent(*g, type);
      // A component of the named type that is not a U also becomes null here and is reported.
      U* u = dynamic_cast<U*>(comp);
      if (!u) {
        err = "reference '" + part + "' finds no " + (type.empty() ? std::string("matching component") : type);
        return false;
      }
      *slot = eng::Handle<U>(u);
    }
    return true;
  });
}

// Returns true even for bad references; those fail later, when the deferred lookups run.
template <class U>
bool Parse(std::vector<eng::Handle<U>>& out, std::string_view text, eng::FieldContext& ctx, std::string&) {
  std::vector<std::string> parts = eng::FieldParse::SplitList(text, ';');
  out.clear();
  out.resize(parts.size());  // never resized again while the references resolve
  for (size_t i = 0; i < parts.size(); ++i) ParseOne(out[i], parts[i], ctx);
  return true;
}

template <class U>
void Remap(std::vector<eng::Handle<U>>& list, const eng::CloneMap& map) {
  for (auto& h : list) map.Remap(h);
}

inline bool ParseColors(std::vector<eng::Color>& out, std::string_view text, std::string& err) {
  out.clear();
  for (const std::string& part : eng::FieldParse::SplitList(text, ';')) {
    eng::Color c;
    // A bad second part returns false and leaves the first colour in out.
    if (!eng::FieldParse::ParseColor(part, c)) {
      err = "cannot read colour '" + part + "'";
      return false;
    }
    out.push_back(c);
  }
  return true;
}

}  // namespace Game::Framework::RefList
