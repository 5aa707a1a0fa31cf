/*
 * Holds one on/off state and shows the object that matches it. Clicks and calls from code both
 * store the state, raise the event and then swap the objects; a click that switches on also
 * reports to the group last.
 */
#include "framework/ui/UIToggle.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/UIToggleGroup.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIToggle);

void UIToggle::DescribeFields(eng::FieldList<UIToggle>& f) {
  f.Inherit<eng::Selectable>();
  f.Add("isOn", &UIToggle::m_isOn);
  f.Add("goOn", &UIToggle::m_goOn);
  f.Add("goOff", &UIToggle::m_goOff);
  f.Add("group", &UIToggle::m_group);
}

void UIToggle::OnCloned(const eng::CloneMap& map) {
  eng::Selectable::OnCloned(map);
  map.Remap(m_goOn);
  map.Remap(m_goOff);
  map.Remap(m_group);
  // Listeners are dropped so that the copy does not notify those added to the original.
  OnValueChanged.RemoveAllListeners();
}

void UIToggle::Awake() {
  eng::Selectable::Awake();
  ShowState();
}

void UIToggle::ShowState() {
  if (m_goOn) m_goOn->SetActive(m_isOn);
  if (m_goOff) m_goOff->SetActive(!m_isOn);
}

// The group is not told from here, so it can call this on its toggles without being called back.
void UIToggle::SetActive(bool isOn) {
  if (m_isOn == isOn) return;
  m_isOn = isOn;
  OnValueChanged.Invoke(isOn);
  ShowState();
}

void UIToggle::OnPointerClick(eng::PointerEventData&) {
  if (m_isOn && m_group) return;
  m_isOn = !m_isOn;
  OnValueChanged.Invoke(m_isOn);
  ShowState();
  if (m_group && m_isOn) m_group->OnToggleActive(this);
}

}  // namespace Game::Framework
