/*
 * Does the same forwarding as PointerEnterExitAdapter under the field names onEnter and onExit.
 * The two are separate component types, so an action set on one is not run by the other.
 */
#pragma once
// Forwards the UI pointer entering and leaving the object.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerEventData.h"

namespace Game::Framework {

class PointerEventAdapter : public eng::Component, public eng::IPointerEnterHandler, public eng::IPointerExitHandler {
  ENG_COMPONENT(PointerEventAdapter)

 public:
  eng::Action<eng::PointerEventData&> onEnter;
  eng::Action<eng::PointerEventData&> onExit;

  void OnPointerEnter(eng::PointerEventData& e) override {
    if (onEnter) onEnter(e);
  }
  void OnPointerExit(eng::PointerEventData& e) override {
    if (onExit) onExit(e);
  }

  // The clone's user has to assign its own actions.
  void OnCloned(const eng::CloneMap&) override { onEnter = onExit = nullptr; }

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
