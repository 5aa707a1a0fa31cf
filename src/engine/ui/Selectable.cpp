/*
 * Turns pointer events into a colour tint. The handlers only record whether the pointer is inside
 * or down; ApplyState then works out the state afresh and tints the target graphic, so no stored
 * state can fall out of step with the flags. Enabling and disabling go through the same step.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Selectable::DescribeFields(FieldList<Selectable>& f) {
  f.Add("interactable", &Selectable::m_Interactable);
  f.Add("targetGraphic", &Selectable::m_TargetGraphic);
  f.Add("normalColor", &Selectable::normalColor);
  f.Add("highlightedColor", &Selectable::highlightedColor);
  f.Add("pressedColor", &Selectable::pressedColor);
  f.Add("disabledColor", &Selectable::disabledColor);
}

void Selectable::Awake() {
  // A target that is already set is kept; the component lookup is only the fallback.
  if (!m_TargetGraphic) m_TargetGraphic = Handle<Graphic>(GetComponent<Graphic>());
}

bool Selectable::IsInteractable() const { return m_Interactable && CanvasGroup::AllowsInteraction(gameObject()); }

// The order of the tests is the priority: a control held down while not interactable reads
// Disabled, and one whose press has moved off it reads Pressed until the pointer goes up.
Selectable::State Selectable::currentState() const {
  if (!IsInteractable()) return State::Disabled;
  if (m_pointerDown) return State::Pressed;
  if (m_pointerInside) return State::Highlighted;
  return State::Normal;
}

void Selectable::ApplyState() {
  Graphic* g = m_TargetGraphic.get();
  if (!g) return;
  switch (currentState()) {
    case State::Normal: g->SetTint(normalColor); break;
    case State::Highlighted: g->SetTint(highlightedColor); break;
    case State::Pressed: g->SetTint(pressedColor); break;
    case State::Disabled: g->SetTint(disabledColor); break;
  }
}

void Selectable::OnPointerEnter(PointerEventData&) {
  m_pointerInside = true;
  ApplyState();
}
void Selectable::OnPointerExit(PointerEventData&) {
  m_pointerInside = false;
  ApplyState();
}
void Selectable::OnPointerDown(PointerEventData&) {
  m_pointerDown = true;
  ApplyState();
}
void Selectable::OnPointerUp(PointerEventData&) {
  m_pointerDown = false;
  ApplyState();
}

void Selectable::OnDisable() {
  // Flags left set would bring the pressed or highlighted tint back when OnEnable applies the
  // state again.
  m_pointerDown = m_pointerInside = false;
  ApplyState();
}

void Selectable::OnCloned(const CloneMap& map) {
  map.Remap(m_TargetGraphic);
  // The copied flags describe a pointer over the source, not over the clone.
  m_pointerDown = m_pointerInside = false;
}

}  // namespace eng
