/*
 * Looks up the two child nodes once on init and later fills them from a config row; a missing node
 * leaves its handle empty, so its text is skipped and GetImage returns null.
 */
#include "screens/gift/GiftItem.h"

#include "engine/core/GameObject.h"
#include "framework/i18n/I18n.h"

namespace Game {

void GiftItem::OnInit() {
  if (eng::Transform* t = transform()->Find("TextName"))
    m_TextName = eng::Handle<eng::Text>(t->gameObject().GetComponent<eng::Text>());
  if (eng::Transform* t = transform()->Find("Image"))
    m_ImageIcon = eng::Handle<eng::Image>(t->gameObject().GetComponent<eng::Image>());
  m_Icon.Bind(m_ImageIcon.get());
}

void GiftItem::SetData(const cfg::ItemConfigItem& itemCfg) {
  if (eng::Text* name = m_TextName.get()) name->SetText(Framework::I18n::GetValue(itemCfg.Name()));
  m_Icon.Load(itemCfg.Icon());
}

eng::Transform* GiftItem::GetImage() const { return m_ImageIcon ? &m_ImageIcon->transform() : nullptr; }

}  // namespace Game
