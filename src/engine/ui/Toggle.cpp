/*
 * Flips a stored flag on click or submit, shows it through a graphic and keeps it consistent with
 * an optional group. Set is the common path for changes made through the toggle: it asks the
 * group's rule, stores the flag, lets the group turn the others off, then notifies. Only an
 * active, enabled toggle takes part in its group.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace eng {

ENG_REGISTER_COMPONENT(Toggle);

void Toggle::DescribeFields(FieldList<Toggle>& f) {
  f.Inherit<Selectable>();
  f.Add("isOn", &Toggle::m_IsOn);
  f.Add("group", &Toggle::m_Group);
  f.Add("graphic", &Toggle::m_Graphic);
}

void Toggle::Awake() {
  Selectable::Awake();
  UpdateGraphic();
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* g = m_Group.get()) {
    g->RegisterToggle(this);
    // A toggle that arrives already on turns the others off, so the last one enabled wins.
    if (m_IsOn) g->NotifyToggleOn(this);
  }
  UpdateGraphic();
}

void Toggle::OnDisable() {
  if (ToggleGroup* g = m_Group.get()) g->UnregisterToggle(this);
  Selectable::OnDisable();
}

void Toggle::SetGroup(ToggleGroup* g) {
  // Leaving the old group first keeps the toggle from being counted in two groups.
  if (ToggleGroup* old = m_Group.get()) old->UnregisterToggle(this);
  m_Group = Handle<ToggleGroup>(g);
  if (g && isActiveAndEnabled()) {
    g->RegisterToggle(this);
    if (m_IsOn) g->NotifyToggleOn(this);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (m_IsOn == on) return;
  ToggleGroup* g = m_Group.get();
  // The last toggle on in a group that must keep one stays on.
  if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff) {
    auto on2 = g->ActiveToggles();
    if (on2.size() == 1 && on2[0] == this) return;
  }
  // Stored before the group is told, so listeners of the toggles it turns off already see this one
  // on. Their events come before this toggle's own, and regardless of notify.
  m_IsOn = on;
  if (on && g && isActiveAndEnabled()) g->NotifyToggleOn(this);
  UpdateGraphic();
  if (notify) onValueChanged.Invoke(m_IsOn);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = m_Graphic.get()) g->SetEnabled(m_IsOn);
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.button != 0 || !isActiveAndEnabled() || !IsInteractable()) return;
  // Goes through Set, so the group may refuse to switch off the last toggle.
  SetIsOn(!m_IsOn);
}

void Toggle::OnSubmit(PointerEventData&) {
  if (isActiveAndEnabled() && IsInteractable()) SetIsOn(!m_IsOn);
}

void Toggle::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(m_Group);
  map.Remap(m_Graphic);
  onValueChanged.RemoveAllListeners();
}

}  // namespace eng
