/*
 * Keeps the active index and sets its toggles from it. Awake joins each toggle to the group and
 * gives it its first state. Later changes come from a clicked toggle or from code, and both store
 * the index, raise the event and then switch the toggles.
 */
#include "framework/ui/UIToggleGroup.h"

#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/RefList.h"
#include "framework/ui/UIToggle.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIToggleGroup);

void UIToggleGroup::DescribeFields(eng::FieldList<UIToggleGroup>& f) {
  f.Add("defaultIndex", &UIToggleGroup::m_defaultIndex);
  f.Custom("toggles", [](UIToggleGroup& g, std::string_view s, eng::FieldContext& ctx, std::string& e) {
    return RefList::Parse(g.m_toggles, s, ctx, e);
  });
}

void UIToggleGroup::OnCloned(const eng::CloneMap& map) {
  RefList::Remap(m_toggles, map);
  OnValueChange.RemoveAllListeners();
}

void UIToggleGroup::Awake() {
  for (size_t i = 0; i < m_toggles.size(); ++i)
    if (UIToggle* t = m_toggles[i].get()) {
      t->SetGroup(this);
      // A toggle whose state changes here raises its own event, but the group's OnValueChange
      // stays silent.
      t->SetActive(static_cast<int>(i) == m_defaultIndex);
    }
}

void UIToggleGroup::OnToggleActive(UIToggle* toggle) {
  int i = 0;
  for (size_t k = 0; k < m_toggles.size(); ++k)
    if (m_toggles[k].get() == toggle) i = static_cast<int>(k);
  if (i == m_defaultIndex) return;
  m_defaultIndex = i;
  // The index is stored first, so a listener that asks for it gets the new one, though the other
  // toggles have not switched yet.
  OnValueChange.Invoke(i);
  // The clicked toggle is passed over because it has already switched itself on.
  for (size_t j = 0; j < m_toggles.size(); ++j)
    if (UIToggle* t = m_toggles[j].get(); t && t != toggle) t->SetActive(static_cast<int>(j) == i);
}

void UIToggleGroup::SetToggleActive(int index) {
  if (index == m_defaultIndex) return;
  m_defaultIndex = index;
  OnValueChange.Invoke(index);
  for (size_t j = 0; j < m_toggles.size(); ++j)
    if (UIToggle* t = m_toggles[j].get()) t->SetActive(static_cast<int>(j) == index);
}

}  // namespace Game::Framework
