/*
 * Reads the tab's fields and applies its state to the two objects.
 */
#include "framework/ui/Tab.h"

#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(Tab);

void Tab::DescribeFields(eng::FieldList<Tab>& f) {
  f.Add("isOn", &Tab::m_isOn);
  f.Add("goOn", &Tab::m_goOn);
  f.Add("goOff", &Tab::m_goOff);
}

void Tab::ShowState() {
  if (m_goOn) m_goOn->SetActive(m_isOn);
  if (m_goOff) m_goOff->SetActive(!m_isOn);
}

void Tab::SetActive(bool isOn) {
  if (m_isOn == isOn) return;
  m_isOn = isOn;
  // Listeners run before the objects switch, but isOn() already returns the new value.
  OnValueChanged.Invoke(isOn);
  ShowState();
}

}  // namespace Game::Framework
