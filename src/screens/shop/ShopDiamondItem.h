#pragma once
// One diamond pack on the diamond page: its icon, price label, diamonds and, while the
// day's first purchase pays double, the double mark with the doubled amount.
#include "data/config/ShopDiamondConfigItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIListElement.h"

namespace Game {

class ShopDiamondItem : public Framework::UIListElement {
 public:
  void SetData(bool doubleValue, const cfg::ShopDiamondConfigItem& item);

  eng::Button* btn() const { return m_Btn.get(); }
  eng::Text* textCount() const { return m_TextCount.get(); }
  eng::Text* textCost() const { return m_TextCost.get(); }
  eng::GameObject* objDouble() const;

 protected:
  void OnBind() override;

 private:
  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::Text> m_TextCount;
  eng::Handle<eng::Text> m_TextCost;
  eng::Handle<eng::Text> m_TextDouble;
  Framework::SpriteSlot m_ImageIcon;
};

}  // namespace Game
