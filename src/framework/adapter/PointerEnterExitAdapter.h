/*
 * Passes UI pointer enter and exit to two separate actions and keeps no record of whether the
 * pointer is inside. A user that binds while the pointer is already over the object gets no enter
 * call from here to catch up.
 */
#pragma once
// Forwards the UI pointer entering and leaving the object.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerEventData.h"

namespace Game::Framework {

class PointerEnterExitAdapter : public eng::Component,
                                public eng::IPointerEnterHandler,
                                public eng::IPointerExitHandler {
  ENG_COMPONENT(PointerEnterExitAdapter)

 public:
  eng::Action<eng::PointerEventData&> onPointerEnter;
  eng::Action<eng::PointerEventData&> onPointerExit;

  void OnPointerEnter(eng::PointerEventData& e) override {
    if (onPointerEnter) onPointerEnter(e);
  }
  void OnPointerExit(eng::PointerEventData& e) override {
    if (onPointerExit) onPointerExit(e);
  }

  // Both go back to unset on a clone, which then ignores the pointer until bound.
  void OnCloned(const eng::CloneMap&) override { onPointerEnter = onPointerExit = nullptr; }

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
