/*
 * Paints one diamond pack cell in two steps: OnBind collects the cell's parts, then SetData writes
 * a table row into them, skipping the texts that the template lacks.
 */
#include "screens/shop/ShopDiamondItem.h"

#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "screens/shop/ShopCell.h"

namespace Game {

void ShopDiamondItem::OnBind() {
  m_Btn = eng::Handle<eng::Button>(sceneObject()->GetComponent<eng::Button>());
  m_TextCount = ShopCell::Find<eng::Text>(transform(), "TextCount");
  m_TextCost = ShopCell::Find<eng::Text>(transform(), "TextCost");
  m_TextDouble = ShopCell::Find<eng::Text>(transform(), "TextDouble");
  m_ImageIcon.Bind(ShopCell::Find<eng::Image>(transform(), "Icon").get());
}

// The mark is the node that carries the text, so switching it off hides both together.
eng::GameObject* ShopDiamondItem::objDouble() const { return m_TextDouble ? &m_TextDouble->gameObject() : nullptr; }

void ShopDiamondItem::SetData(bool doubleValue, const cfg::ShopDiamondConfigItem& item) {
  if (eng::GameObject* mark = objDouble()) mark->SetActive(doubleValue);
  if (m_TextCost) m_TextCost->SetText(item.Money());
  // The doubled amount is written as a sum: a pack of 60 reads 60+60 while the flag is on, else
  // 60.
  if (m_TextCount)
    m_TextCount->SetText(doubleValue ? eng::Format("{0}+{1}", item.Diamond(), item.Diamond())
                                     : std::to_string(item.Diamond()));
  m_ImageIcon.Load(item.Icon());
}

}  // namespace Game
