/*
 * Passes the beginning, the steps and the end of a UI drag to three actions. It does not remember
 * whether a drag is running, so the order of calls is whatever the engine delivers.
 */
#pragma once
// Forwards UI drags; the event carries the frame's drag delta.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/ui/PointerEventData.h"

namespace Game::Framework {

class PointerDragAdapter : public eng::Component,
                           public eng::IBeginDragHandler,
                           public eng::IDragHandler,
                           public eng::IEndDragHandler {
  ENG_COMPONENT(PointerDragAdapter)

 public:
  eng::Action<eng::PointerEventData&> onBeginDrag;
  eng::Action<eng::PointerEventData&> onDrag;
  eng::Action<eng::PointerEventData&> onEndDrag;

  void OnBeginDrag(eng::PointerEventData& e) override {
    if (onBeginDrag) onBeginDrag(e);
  }
  void OnDrag(eng::PointerEventData& e) override {
    if (onDrag) onDrag(e);
  }
  void OnEndDrag(eng::PointerEventData& e) override {
    if (onEndDrag) onEndDrag(e);
  }

  // A drag on a clone must not move what the original's actions control, so the clone's user binds
  // its own.
  void OnCloned(const eng::CloneMap&) override { onBeginDrag = onDrag = onEndDrag = nullptr; }

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
