/*
 * Finds the icon's image under the pooled node at init and ties the sprite slot to it.
 */
#include "screens/panels/EffectItem.h"

#include "engine/core/GameObject.h"

namespace Game {

void EffectItem::OnInit() {
  eng::Transform* icon = transform() ? transform()->Find("ImageIcon") : nullptr;
  m_ImageIcon = eng::Handle<eng::Image>(icon ? icon->gameObject().GetComponent<eng::Image>() : nullptr);
  m_Icon.Bind(m_ImageIcon.get());
}

}  // namespace Game
