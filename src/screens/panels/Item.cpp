/*
 * Fills a reward cell. OnBind finds the count text and the icon image by child name and ties the
 * sprite slot to the image; SetData then writes the count and starts the icon load.
 */
#include "screens/panels/Item.h"

#include <stdexcept>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "screens/panels/ItemIcon.h"

namespace Game {

void Item::OnBind() {
  eng::Transform* root = transform();
  eng::Transform* count = root ? root->Find("TextReward") : nullptr;
  eng::Transform* icon = root ? root->Find("IconReward") : nullptr;
  m_TextCount = eng::Handle<eng::Text>(count ? count->gameObject().GetComponent<eng::Text>() : nullptr);
  m_ImageIcon = eng::Handle<eng::Image>(icon ? icon->gameObject().GetComponent<eng::Image>() : nullptr);
  m_Icon.Bind(m_ImageIcon.get());
}

void Item::SetData(const RewardInfo& reward) {
  if (eng::Text* t = m_TextCount.get()) t->SetText(std::to_string(reward.count));
  try {
    ItemIcon::Load(m_Icon, reward.id, true);
  } catch (const std::out_of_range&) {
    // A reused cell may still be loading the icon of its previous reward. Cancelling before the
    // sprite is cleared keeps that icon from turning up beside this count.
    m_Icon.Cancel();
    if (eng::Image* image = m_ImageIcon.get()) image->SetSprite(nullptr);
    eng::Log::Warning(eng::Format("reward item {0} is not in the item table", reward.id));
  }
}

}  // namespace Game
