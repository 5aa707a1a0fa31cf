/*
 * Keeps a list of toggles and lets at most the newly switched one stay on. Toggles add and remove
 * themselves as they are enabled and disabled, and report here when they turn on. Listeners run in
 * the middle of these loops, so the loops that raise events walk a copy of the list.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Toggle.h"

namespace eng {

ENG_REGISTER_COMPONENT(ToggleGroup);

void ToggleGroup::DescribeFields(FieldList<ToggleGroup>& f) { f.Add("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

void ToggleGroup::RegisterToggle(Toggle* t) {
  // A duplicate would be counted twice by ActiveToggles and defeat the check for the last toggle
  // on.
  for (auto& h : m_toggles)
    if (h.get() == t) return;
  m_toggles.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
  // Handles whose toggle is gone are dropped along the way.
  std::erase_if(m_toggles, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* t) {
  for (auto& h : std::vector<Handle<Toggle>>(m_toggles)) {
    Toggle* o = h.get();
    // Looked up at each step, since an earlier listener may have destroyed or switched off this
    // toggle.
    if (!o || o == t || !o->m_IsOn) continue;
    o->m_IsOn = false;
    o->UpdateGraphic();
    o->onValueChanged.Invoke(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (auto& h : m_toggles)
    if (Toggle* t = h.get(); t && t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  // Without this, Toggle::Set would refuse to turn off the last one. The group's own setting is
  // put back afterwards.
  allowSwitchOff = true;
  for (auto& h : std::vector<Handle<Toggle>>(m_toggles))
    if (Toggle* t = h.get()) t->SetIsOn(false);
  allowSwitchOff = keep;
}

}  // namespace eng
