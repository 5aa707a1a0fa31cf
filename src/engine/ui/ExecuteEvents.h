#pragma once
// Delivery of one event to handlers: Execute calls every enabled handler component of one
// exact object (no bubbling); ExecuteHierarchy delivers to the nearest object, from the given
// one up through its ancestors, that has a handler, and returns it.
#include "engine/core/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace eng {

class ExecuteEvents {
 public:
  template <class H>
  static bool CanHandle(const GameObject& g) {
    for (auto& c : g.components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
    return false;
  }

  template <class H, class Fn>
  static bool Execute(GameObject* target, Fn&& fn) {
    if (!target || !target->activeInHierarchy()) return false;
    Handle<GameObject> alive(target);
    std::vector<Handle<Component>> handlers;
    for (auto& c : target->components())
      if (c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) handlers.emplace_back(c.get());
    for (auto& h : handlers) {
      Component* c = h.get();
      if (!c || !alive || !c->isActiveAndEnabled()) continue;
      Guarded(c->TypeName(), [&] { fn(*dynamic_cast<H*>(c)); });
    }
    return !handlers.empty();
  }

  // Delivers e to the handlers of H on target only: target->OnX(e) for each handler.
  template <class H>
  static bool Execute(GameObject* target, PointerEventData& e, void (H::*method)(PointerEventData&)) {
    return Execute<H>(target, [&](H& h) { (h.*method)(e); });
  }

  template <class H>
  static GameObject* GetEventHandler(GameObject* root) {
    for (GameObject* g = root; g; g = g->parentObject())
      if (CanHandle<H>(*g)) return g;
    return nullptr;
  }

  template <class H>
  static GameObject* ExecuteHierarchy(GameObject* root, PointerEventData& e, void (H::*method)(PointerEventData&)) {
    GameObject* g = GetEventHandler<H>(root);
    if (g) Execute<H>(g, e, method);
    return g;
  }
};

}  // namespace eng
