/*
 * Feeds the class rows and handles their taps, keeping the selection as a position in the list,
 * while the posted event carries the class value at that position.
 */
#include "screens/pet/PetClassAdapter.h"

#include "framework/event/EventManager.h"
#include "framework/event/ViewClassChangeEvent.h"
#include "framework/ui/UIListView.h"

namespace Game {

void PetClassAdapter::OnElementUpdate(int index, PetClassItem& item) {
  if (index < 0 || index >= GetElementCount()) return;
  item.SetData(m_SelectIndex, m_Data[static_cast<size_t>(index)]);
}

std::unique_ptr<PetClassItem> PetClassAdapter::OnElementBind(eng::RectTransform* node) {
  auto item = std::make_unique<PetClassItem>();
  item->Init(node);
  PetClassItem* raw = item.get();
  if (eng::Button* b = raw->btn()) b->onClick.AddListener([this, raw] { OnItemToggle(*raw); });
  return item;
}

void PetClassAdapter::OnItemToggle(PetClassItem& item) {
  int position = item.index();
  // The position is read from the row at tap time, so a row bound to another index still selects
  // correctly.
  if (position == m_SelectIndex || position < 0 || position >= GetElementCount()) return;
  m_SelectIndex = position;
  if (listView) listView->Refresh();
  Event::ViewClassChangeEvent e;
  e.viewClass = m_Data[static_cast<size_t>(position)];
  Framework::EventManager::instance()->Post(e);
}

}  // namespace Game
