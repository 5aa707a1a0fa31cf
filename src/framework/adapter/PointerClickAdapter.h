/*
 * Hands a UI click to one assignable action, passing the engine's event object by mutable
 * reference, so the action can change it.
 */
#pragma once
// Forwards UI pointer clicks (with their click count).
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerEventData.h"

namespace Game::Framework {

class PointerClickAdapter : public eng::Component, public eng::IPointerClickHandler {
  ENG_COMPONENT(PointerClickAdapter)

 public:
  eng::Action<eng::PointerEventData&> onPointerClick;

  void OnPointerClick(eng::PointerEventData& e) override {
    if (onPointerClick) onPointerClick(e);
  }

  // A clone starts unbound, so its clicks do not reach the original's user.
  void OnCloned(const eng::CloneMap&) override { onPointerClick = nullptr; }

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
