/*
 * Fills one resource cell: OnInit looks up its two texts and icon by child name, and a setter
 * whose node is missing does nothing.
 */
#include "screens/level/GameResItem.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "framework/core/NumberUtil.h"
#include "screens/level/LevelIcons.h"

namespace Game {

void GameResItem::OnInit() {
  m_TextAdd = eng::Handle<eng::Text>(LevelIcons::FindIn<eng::Text>(transform(), "Text"));
  m_TextCount = eng::Handle<eng::Text>(LevelIcons::FindIn<eng::Text>(transform(), "TextCount"));
  m_ImageIcon = eng::Handle<eng::Image>(LevelIcons::FindIn<eng::Image>(transform(), "Icon"));
}

void GameResItem::SetSprite(int id) {
  // An id without a config row gives null here, so the cell keeps the icon it had.
  const auto* row = Framework::ConfigDataManager::Instance().tables->ItemConfig().GetOrDefault(id);
  if (row) LevelIcons::Load(m_ImageIcon.get(), row->Icon());
}

void GameResItem::SetTextCount(int value, bool addTag) {
  std::string text = addTag ? "+" : "";  // appended: "+" + string trips a false -Wrestrict at -O2
  if (eng::Text* t = m_TextCount.get()) t->SetText(text += Framework::NumberUtil::ToResString(value));
}

// Unlike SetTextCount, the plus sign is unconditional and goes to the separate bonus text.
void GameResItem::SetTextAdd(int value) {
  std::string text = "+";
  if (eng::Text* t = m_TextAdd.get()) t->SetText(text += Framework::NumberUtil::ToResString(value));
}

}  // namespace Game
