/*
 * Feeds the rows of the skill-bubble list from m_Data and handles their taps. Binding creates one
 * item per cell and wires its buttons; updating later gives the cell the data of its current
 * index. Both tap handlers check the index again before using it.
 */
#include "screens/level/SkillListAdapter.h"

#include <memory>

#include "data/player/GameData.h"
#include "data/player/LevelData.h"
#include "framework/event/Bundle.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIManager.h"

namespace Game {

void SkillListAdapter::OnElementUpdate(int index, BubbleSkillItem& element) {
  if (index >= 0 && index < GetElementCount()) element.SetData(m_Data[static_cast<size_t>(index)]);
}

std::unique_ptr<BubbleSkillItem> SkillListAdapter::OnElementBind(eng::RectTransform* node) {
  auto item = std::make_unique<BubbleSkillItem>();
  item->Init(node);
  // The item keeps its address when the unique_ptr is handed over, so the listeners can hold this
  // pointer for as long as the item lives.
  BubbleSkillItem* raw = item.get();
  // The cell moves to other data indices as the list scrolls: the tap reads its index then.
  if (raw->btn) raw->btn->onClick.AddListener([this, raw] { OnChoose(raw->index()); });
  if (raw->btnExchange) raw->btnExchange->onClick.AddListener([this, raw] { OnExchange(raw->index()); });
  return item;
}

void SkillListAdapter::OnChoose(int index) {
  if (index < 0 || index >= GetElementCount()) return;
  const auto* cfg = m_Data[static_cast<size_t>(index)];
  // A skill with Level 20 ignores the tap at level 19 and accepts it at level 20.
  if (LevelData::instance()->currentLevel.value() < cfg->Level()) return;
  GameData::instance()->bubbleSkillId = cfg->Id();
  // Repaints the rows after the choice has changed; without a list attached the choice still
  // holds.
  if (listView) listView->Refresh();
}

void SkillListAdapter::OnExchange(int index) {
  if (index < 0 || index >= GetElementCount()) return;
  auto bundle = std::make_shared<Framework::Bundle>();
  // The exchange screen gets the skill's table id, not the row index. Unlike choosing, this has no
  // level check.
  bundle->intValue = m_Data[static_cast<size_t>(index)]->Id();
  Framework::UIManager::instance()->Show("BubbleExchangeView", bundle);
}

}  // namespace Game
