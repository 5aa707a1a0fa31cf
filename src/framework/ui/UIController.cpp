/*
 * Holds one state index and pushes it to three lists of item components. SetIndex stores the
 * number and, once Start has run, UpdateIndex calls Apply on the listed items, which read the
 * index back from their controller. The lists are filled from template fields or by the Add
 * methods, and the Check methods bring them in line with the controllers the items name. Items are
 * held by handles, so an entry can go empty and is then skipped.
 */
#include "framework/ui/UIController.h"

#include <algorithm>

#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/FieldParse.h"
#include "framework/ui/RefList.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIController);

void UIController::DescribeFields(eng::FieldList<UIController>& f) {
  f.Add("index", &UIController::index);
  f.Custom("controllerItems", [](UIController& c, std::string_view s, eng::FieldContext&, std::string&) {
    c.controllerItems.clear();
    for (auto& n : eng::FieldParse::SplitList(s, ';')) c.controllerItems.push_back({n});
    return true;
  });
  f.Custom("visibleItems", [](UIController& c, std::string_view s, eng::FieldContext& ctx, std::string& e) {
    return RefList::Parse(c.m_VisibleItems, s, ctx, e);
  });
  f.Custom("imageItems", [](UIController& c, std::string_view s, eng::FieldContext& ctx, std::string& e) {
    return RefList::Parse(c.m_ImageItems, s, ctx, e);
  });
  f.Custom("eventItems", [](UIController& c, std::string_view s, eng::FieldContext& ctx, std::string& e) {
    return RefList::Parse(c.m_EventItems, s, ctx, e);
  });
}

// Points the lists at the clone's own items. m_Started goes back to false so that the clone
// applies its index in its own Start.
void UIController::OnCloned(const eng::CloneMap& map) {
  RefList::Remap(m_VisibleItems, map);
  RefList::Remap(m_ImageItems, map);
  RefList::Remap(m_EventItems, map);
  m_Started = false;
}

void UIController::Start() {
  m_Started = true;
  UpdateIndex();
}

void UIController::SetIndex(int activeIndex) {
  index = activeIndex;
  if (m_Started) UpdateIndex();
}

// Runs the event items last, so that their listeners find this controller's visible and image
// items already in the new state.
void UIController::UpdateIndex() {
  for (auto& h : m_VisibleItems)
    if (h) h->Apply();
  for (auto& h : m_ImageItems)
    if (h) h->Apply();
  for (auto& h : m_EventItems)
    if (h) h->Apply();
}

namespace {
// Callers rule out a null item first, since it would match an empty handle.
template <class U>
bool Has(const std::vector<eng::Handle<U>>& list, const U* item) {
  return std::any_of(list.begin(), list.end(), [&](const eng::Handle<U>& h) { return h.get() == item; });
}
template <class U>
void Erase(std::vector<eng::Handle<U>>& list, const U* item) {
  std::erase_if(list, [&](const eng::Handle<U>& h) { return h.get() == item; });
}
// Adds the item when it names this controller, drops it when it names another.
template <class U>
void CheckNamed(std::vector<eng::Handle<U>>& list, U* item, const UIController* self) {
  if (!item) return;
  bool mine = item->controller.get() == self;
  bool present = Has(list, item);
  if (mine && !present) list.emplace_back(item);
  if (!mine && present) Erase(list, item);
}
}  // namespace

void UIController::AddVisibleItem(UIControllerVisibleItem* item) {
  if (item && !Has(m_VisibleItems, item)) m_VisibleItems.emplace_back(item);
}
void UIController::AddImageItem(UIControllerImageItem* item) {
  if (item && !Has(m_ImageItems, item)) m_ImageItems.emplace_back(item);
}
void UIController::AddEventItem(UIControllerEngineEventItem* item) {
  if (item && !Has(m_EventItems, item)) m_EventItems.emplace_back(item);
}

// Asks Follows rather than comparing one handle, because a visible item can name several
// controllers; it stays listed while at least one of them is this one.
void UIController::CheckVisibleItem(UIControllerVisibleItem* item) {
  if (!item) return;
  bool mine = item->Follows(this);
  bool present = Has(m_VisibleItems, item);
  if (mine && !present) m_VisibleItems.emplace_back(item);
  if (!mine && present) Erase(m_VisibleItems, item);
}

void UIController::CheckVisibleItems() {
  for (size_t i = m_VisibleItems.size(); i-- > 0;) {
    if (!m_VisibleItems[i]) {
      // Erasing at i shifts just the later entries, which the backward walk has already visited,
      // so the indexes still to come stay right.
      m_VisibleItems.erase(m_VisibleItems.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    CheckVisibleItem(m_VisibleItems[i].get());
  }
}

void UIController::CheckImageItem(UIControllerImageItem* item) { CheckNamed(m_ImageItems, item, this); }
void UIController::CheckEventItem(UIControllerEngineEventItem* item) { CheckNamed(m_EventItems, item, this); }

void UIController::CheckImageItems() {
  for (size_t i = m_ImageItems.size(); i-- > 0;) {
    if (!m_ImageItems[i]) m_ImageItems.erase(m_ImageItems.begin() + static_cast<std::ptrdiff_t>(i));
    else CheckImageItem(m_ImageItems[i].get());
  }
  // Applies the state again after the pass, which also fires the current state's event on the
  // event items.
  UpdateIndex();
}

void UIController::CheckEventItems() {
  for (size_t i = m_EventItems.size(); i-- > 0;) {
    if (!m_EventItems[i]) m_EventItems.erase(m_EventItems.begin() + static_cast<std::ptrdiff_t>(i));
    else CheckEventItem(m_EventItems[i].get());
  }
  UpdateIndex();
}

}  // namespace Game::Framework
