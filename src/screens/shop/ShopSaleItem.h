#pragma once
// One sale offer of the current half day: the item drawn for its row, how many, its full
// price, how often it was bought of its limit and, on the one discounted row, the sale
// badge. The cell keeps the item and sale flag it painted, so a tap can tell when the
// offer it shows was re-rolled since.
#include "data/config/ShopConfigItem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/SpriteSlot.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIListElement.h"

namespace Game {

class ShopSaleItem : public Framework::UIListElement {
 public:
  // The discounted row costs 70 % of its price, rounded up.
  static constexpr int kSalePercent = 70;
  static int SalePrice(int price) { return (price * kSalePercent + 99) / 100; }

  void SetData(const cfg::ShopConfigItem& item);
  // Still what the shop data holds for the row now.
  bool ShowsCurrentOffer() const;

  eng::Button* btn() const { return m_Btn.get(); }
  int rowId() const { return m_RowId; }
  int paintedItem() const { return m_PaintedItem; }
  bool paintedSale() const { return m_PaintedSale; }
  Framework::UIController* ctrlState() const { return m_CtrlState.get(); }

 protected:
  void OnBind() override;

 private:
  eng::Handle<eng::Button> m_Btn;
  eng::Handle<eng::GameObject> m_ObjSale;
  eng::Handle<eng::Text> m_TextSale;
  eng::Handle<eng::Text> m_TextLimit;
  eng::Handle<eng::Text> m_TextCost;
  eng::Handle<eng::Text> m_TextCount;
  Framework::SpriteSlot m_ImageIcon;
  Framework::SpriteSlot m_ImageCost;
  eng::Handle<Framework::UIController> m_CtrlState;
  int m_RowId = 0;
  int m_PaintedItem = 0;
  bool m_PaintedSale = false;
};

}  // namespace Game
