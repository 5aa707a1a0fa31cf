/*
 * Draws one price row, remembering the last item id to spare icon loads.
 */
#include "screens/level/CostItem.h"

#include <string>

#include "screens/level/LevelIcons.h"
#include "screens/panels/ItemIcon.h"

namespace Game {

void CostItem::OnInit() {
  m_TextCount = eng::Handle<eng::Text>(LevelIcons::FindIn<eng::Text>(transform(), "TextCount"));
  m_ImageIcon = eng::Handle<eng::Image>(LevelIcons::FindIn<eng::Image>(transform(), "Icon"));
  m_Icon.Bind(m_ImageIcon.get());
}

void CostItem::SetData(int itemId, int count) {
  // Repricing the same item changes only the number. The remembered id starts at 0, so an item id
  // of 0 would load no icon at first.
  if (itemId != m_ItemId) ItemIcon::Load(m_Icon, itemId);
  m_ItemId = itemId;
  if (eng::Text* t = m_TextCount.get()) t->SetText(std::to_string(count));
}

void CostItem::Show(bool shown) {
  if (gameObject()) gameObject()->SetActive(shown);
}

}  // namespace Game
