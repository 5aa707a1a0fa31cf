/*
 * Holds a chosen index into a list of options, shows its text in the caption and builds a pop-up
 * list on demand. Show clones the template, then clones its item once per option, and each row's
 * toggle calls back into SetValue and Hide. Both public setters go through Set, which clamps the
 * index and refreshes the caption. The m_list handle is the only record of an open list, so
 * opening, closing and the outside-press check all go by it.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace eng {

ENG_REGISTER_COMPONENT(Dropdown);

void Dropdown::DescribeFields(FieldList<Dropdown>& f) {
  f.Inherit<Selectable>();
  f.Add("template", &Dropdown::m_Template);
  f.Add("captionText", &Dropdown::m_CaptionText);
  f.Add("itemText", &Dropdown::m_ItemText);
  f.Add("value", &Dropdown::m_Value);
  // Replaces the options rather than adding to them. The caption is not touched here; Start
  // refreshes it.
  f.Custom("options", [](Dropdown& d, std::string_view s, FieldContext&, std::string&) {
    d.m_Options.clear();
    for (auto& t : FieldParse::SplitList(s)) d.m_Options.push_back({t});
    return true;
  });
}

void Dropdown::Start() {
  if (RectTransform* t = m_Template.get()) t->gameObject().SetActive(false);
  RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (auto& t : texts) m_Options.push_back({t});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  m_Options.clear();
  m_Value = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  if (Text* caption = m_CaptionText.get())
    caption->SetText(m_Value >= 0 && m_Value < static_cast<int>(m_Options.size()) ? m_Options[m_Value].text
                                                                                  : std::string());
}

// Clamps to the existing options: with three of them 7 becomes 2 and -1 becomes 0, and with none
// the value is 0. The caption is refreshed even when the index stays the same, but listeners hear
// only a real change.
void Dropdown::Set(int v, bool notify) {
  v = m_Options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(m_Options.size()) - 1);
  bool changed = v != m_Value;
  m_Value = v;
  RefreshShownValue();
  if (changed && notify) onValueChanged.Invoke(m_Value);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
  if (e.button != 0 || !IsInteractable()) return;
  if (IsExpanded()) Hide();
  else Show();
}

void Dropdown::Show() {
  RectTransform* tmpl = m_Template.get();
  if (!tmpl || IsExpanded()) return;
  GameObject* list = GameObject::Instantiate(tmpl->gameObject(), tmpl->parent());
  list->SetName("Dropdown List");
  auto* item = list->GetComponentInChildren<Toggle>(true);
  if (!item) {
    DestroyImmediate(list);
    return;
  }
  GameObject& itemNode = item->gameObject();
  Transform* content = itemNode.transform().parent();
  // The label of each row sits at the template label's path below the item.
  Toggle* templateItem = tmpl->gameObject().GetComponentInChildren<Toggle>(true);
  // m_ItemText refers to the template's label, not to a clone's, so its path of names below the
  // item is recorded here and looked up again in each row. A label B under A under the item gives
  // "A/B". A label on the item itself gives an empty path, hence the separate flag.
  std::string labelPath;
  bool labelOnItem = false;
  if (Text* t = m_ItemText.get(); t && templateItem) {
    labelOnItem = &t->gameObject() == &templateItem->gameObject();
    for (Transform* p = &t->transform(); p && p != &templateItem->transform(); p = p->parent())
      labelPath = labelPath.empty() ? p->gameObject().name() : p->gameObject().name() + "/" + labelPath;
  }
  float height = dynamic_cast<RectTransform*>(&itemNode.transform())->size().y;
  for (size_t i = 0; i < m_Options.size(); ++i) {
    GameObject* row = GameObject::Instantiate(itemNode, content);
    row->SetName("Item " + std::to_string(i));
    auto* rt = dynamic_cast<RectTransform*>(&row->transform());
    // Rows stack downwards from the item's own position: with height 20 and the item at y -5, row
    // 2 lands at -45.
    rt->SetAnchoredPosition({rt->anchoredPosition().x, rt->anchoredPosition().y - height * static_cast<float>(i)});
    Transform* lt = labelOnItem ? &row->transform() : labelPath.empty() ? nullptr : row->transform().Find(labelPath);
    if (lt)
      if (auto* label = lt->gameObject().GetComponent<Text>()) label->SetText(m_Options[i].text);
    auto* toggle = row->GetComponent<Toggle>();
    // Set silently and before the listener is added, so marking the current row neither chooses it
    // nor closes the list.
    toggle->SetIsOnWithoutNotify(static_cast<int>(i) == m_Value);
    int index = static_cast<int>(i);
    // The toggle's new state is ignored, so switching off the row already chosen also closes the
    // list; Set then raises no event because the index is unchanged.
    toggle->onValueChanged.AddListener([this, index](bool) {
      SetValue(index);
      Hide();
    });
  }
  // Hidden only after the loop, since the rows are cloned from this node.
  itemNode.SetActive(false);
  if (auto* c = dynamic_cast<RectTransform*>(content))
    c->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, height * static_cast<float>(m_Options.size()));
  list->SetActive(true);
  list->transform().SetAsLastSibling();
  m_list = Handle<GameObject>(list);
}

// Relies on the press having already updated the selection this frame. A press on the dropdown
// itself is left to OnPointerClick; closing here would make that click open the list again.
void Dropdown::Update() {
  GameObject* list = m_list.get();
  if (!list || !Input::GetMouseButtonDown(0)) return;
  GameObject* pressed = EventSystem::current().currentSelectedGameObject();
  for (GameObject* g = pressed; g; g = g->parentObject())
    if (g == list || g == &gameObject()) return;
  Hide();
}

void Dropdown::Hide() {
  if (GameObject* l = m_list.get()) Destroy(l);
  m_list.reset();
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

// The copy constructor also copied the list handle, which names the original's open list; without
// the reset, hiding the copy would destroy that list.
void Dropdown::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(m_Template);
  map.Remap(m_CaptionText);
  map.Remap(m_ItemText);
  onValueChanged.RemoveAllListeners();
  m_list.reset();
}

}  // namespace eng
