/*
 * Fills one reward cell: the count goes to its text, and the icon loads through a sprite slot
 * bound to the image at init. A missing child leaves its handle empty, which SetData checks before
 * use.
 */
#include "screens/panels/RewardItem.h"

#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "screens/panels/ItemIcon.h"

namespace Game {

void RewardItem::OnInit() {
  eng::Transform* root = transform();
  if (!root) return;
  eng::Transform* icon = root->Find("Icon");
  eng::Transform* count = root->Find("TextCount");
  m_ImageIcon = eng::Handle<eng::Image>(icon ? icon->gameObject().GetComponent<eng::Image>() : nullptr);
  m_TextCount = eng::Handle<eng::Text>(count ? count->gameObject().GetComponent<eng::Text>() : nullptr);
  m_Icon.Bind(m_ImageIcon.get());
}

void RewardItem::SetData(int id, int count) {
  if (eng::Text* t = m_TextCount.get()) t->SetText(eng::Format("x {0}", count));
  try {
    ItemIcon::Load(m_Icon, id, true);
  } catch (const std::out_of_range&) {
    // A reward is shown even when its row is missing; only its icon cannot be.
    m_Icon.Cancel();
    // Cells are pooled, so without this an earlier reward's sprite could stay beside the new
    // count.
    if (eng::Image* image = m_ImageIcon.get()) image->SetSprite(nullptr);
    eng::Log::Warning(eng::Format("reward item {0} is not in the item table", id));
  }
}

}  // namespace Game
