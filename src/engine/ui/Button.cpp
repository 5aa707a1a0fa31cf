/*
 * Raises onClick for a click of button 0 or a submit, in both cases only while the control is
 * active, enabled and interactable.
 */
#include "engine/ui/Button.h"

#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(Button);

void Button::DescribeFields(FieldList<Button>& f) { f.Inherit<Selectable>(); }

void Button::OnPointerClick(PointerEventData& e) {
  if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

void Button::OnSubmit(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

// A clone starts without listeners.
void Button::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  onClick.RemoveAllListeners();
}

}  // namespace eng
