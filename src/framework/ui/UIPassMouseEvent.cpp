/*
 * Casts a fresh UI ray at the event's position for each down, up and click, and hands the event to
 * what lies beneath the overlay. No target is remembered between events, so a press and its
 * release are each resolved where they happen.
 */
#include "framework/ui/UIPassMouseEvent.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/UISystem.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIPassMouseEvent);

eng::GameObject* UIPassMouseEvent::Beneath(const eng::PointerEventData& e) const {
  eng::GameObject* self = &gameObject();
  for (const eng::RaycastResult& hit : eng::UISystem::Get().RaycastAll(e.position)) {
    eng::GameObject* g = hit.gameObject.get();
    // Children of the overlay are skipped too: an event bubbling up from one of them would come
    // back to this handler and be relayed again.
    if (!g || g == self || g->transform().IsChildOf(&self->transform())) continue;
    return g;
  }
  return nullptr;
}

void UIPassMouseEvent::OnPointerDown(eng::PointerEventData& e) {
  if (eng::GameObject* g = Beneath(e))
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerDownHandler>(g, e, &eng::IPointerDownHandler::OnPointerDown);
}

void UIPassMouseEvent::OnPointerUp(eng::PointerEventData& e) {
  if (eng::GameObject* g = Beneath(e))
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerUpHandler>(g, e, &eng::IPointerUpHandler::OnPointerUp);
}

void UIPassMouseEvent::OnPointerClick(eng::PointerEventData& e) {
  if (eng::GameObject* g = Beneath(e))
    eng::ExecuteEvents::ExecuteHierarchy<eng::IPointerClickHandler>(g, e, &eng::IPointerClickHandler::OnPointerClick);
}

}  // namespace Game::Framework
