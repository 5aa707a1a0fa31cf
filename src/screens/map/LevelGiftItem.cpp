/*
 * Finds the marker's button and icon once in OnInit, then turns an item id into an icon through
 * the item table. The guide methods only reorder the icon among its siblings, so they rely on the
 * place OnInit noted.
 */
#include "screens/map/LevelGiftItem.h"

#include "data/config/ConfigDataManager.h"
#include "data/config/Tables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Game {

void LevelGiftItem::OnInit() {
  giftButton = eng::Handle<eng::Button>(gameObject()->GetComponent<eng::Button>());
  if (auto* sprite = transform()->Find("Sprite")) {
    spriteRenderer = eng::Handle<eng::Image>(sprite->gameObject().GetComponent<eng::Image>());
    // Noted before any guide can raise the icon, since RevertFromGuide puts it back at this index.
    m_SiblingIndex = sprite->GetSiblingIndex();
  }
  m_Icon.Bind(spriteRenderer.get());
}

void LevelGiftItem::SetId(int id) {
  m_Id = id;
  const auto* row = Framework::ConfigDataManager::Instance().tables->ItemConfig().GetOrDefault(id);
  if (!row) {
    eng::Log::WarningF("map gift {0} is not in the item table", id);
    return;
  }
  m_Icon.Load(row->Icon());
}

// UI draw order is sibling order, so the marker's sorting order is its icon's place.
void LevelGiftItem::ShowToGuide() {
  if (spriteRenderer) spriteRenderer->transform().SetAsLastSibling();
}

void LevelGiftItem::RevertFromGuide() {
  if (spriteRenderer) spriteRenderer->transform().SetSiblingIndex(m_SiblingIndex);
}

}  // namespace Game
