#pragma once
// Lets pointer events fall through a full-screen overlay: each down, up and click the
// overlay receives is relayed, as the same kind of event, to the nearest handler of the
// topmost hit beneath the overlay, so the control below fires once and is never left
// pressed.
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/PointerEventData.h"

namespace Game::Framework {

class UIPassMouseEvent : public eng::Component,
                         public eng::IPointerClickHandler,
                         public eng::IPointerDownHandler,
                         public eng::IPointerUpHandler {
  ENG_COMPONENT(UIPassMouseEvent)

 public:
  void OnPointerClick(eng::PointerEventData& e) override;
  void OnPointerDown(eng::PointerEventData& e) override;
  void OnPointerUp(eng::PointerEventData& e) override;

  static void DescribeFields(eng::FieldList<UIPassMouseEvent>&) {}

 protected:
  bool WantsFrameCallbacks() const override { return false; }

 private:
  // The topmost hit at the pointer that is neither this overlay nor inside it.
  eng::GameObject* Beneath(const eng::PointerEventData& e) const;
};

}  // namespace Game::Framework
