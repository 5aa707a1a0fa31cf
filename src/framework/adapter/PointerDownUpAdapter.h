/*
 * Passes UI press, move and release callbacks to three independent actions. It keeps no pressed
 * state, so a user that needs to pair a press with its release, or to tell a drag from a plain
 * move, has to track that itself.
 */
#pragma once
// Forwards UI pointer presses, releases and moves.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerEventData.h"

namespace Game::Framework {

class PointerDownUpAdapter : public eng::Component,
                             public eng::IPointerUpHandler,
                             public eng::IPointerMoveHandler,
                             public eng::IPointerDownHandler {
  ENG_COMPONENT(PointerDownUpAdapter)

 public:
  eng::Action<eng::PointerEventData&> onPointerUp;
  eng::Action<eng::PointerEventData&> onPointerMove;
  eng::Action<eng::PointerEventData&> onPointerDown;

  void OnPointerUp(eng::PointerEventData& e) override {
    if (onPointerUp) onPointerUp(e);
  }
  void OnPointerMove(eng::PointerEventData& e) override {
    if (onPointerMove) onPointerMove(e);
  }
  void OnPointerDown(eng::PointerEventData& e) override {
    if (onPointerDown) onPointerDown(e);
  }

  // Clears all three together, so a clone cannot be left half bound to the original's user.
  void OnCloned(const eng::CloneMap&) override { onPointerUp = onPointerMove = onPointerDown = nullptr; }

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
