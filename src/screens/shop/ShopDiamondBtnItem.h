#pragma once
// The shop tab's entry to the diamond page, with its "double" badge.
#include "screens/shop/ShopItem.h"

namespace Game {

class ShopDiamondBtnItem : public ShopItem {
 public:
  eng::GameObject* objDouble() const { return m_ObjDouble.get(); }
  void ShowDouble(bool on) {
    if (m_ObjDouble) m_ObjDouble->SetActive(on);
  }

 protected:
  void OnInit() override {
    ShopItem::OnInit();
    if (eng::Transform* t = transform()->Find("Double")) m_ObjDouble = eng::Handle<eng::GameObject>(&t->gameObject());
  }

 private:
  eng::Handle<eng::GameObject> m_ObjDouble;
};

}  // namespace Game
