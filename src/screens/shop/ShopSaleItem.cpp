/*
 * Binds and paints one cell of the sale list. OnBind looks up the cell's parts; SetData fills them
 * from the config row and the shop's current offer, and remembers the item and sale flag it used.
 * ShowsCurrentOffer compares those with the shop data later, so it depends on an earlier SetData.
 */
#include "screens/shop/ShopSaleItem.h"

#include "data/player/ShopData.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "screens/panels/ItemIcon.h"
#include "screens/shop/ShopCell.h"

namespace Game {

void ShopSaleItem::OnBind() {
  eng::Transform* root = transform();
  m_Btn = eng::Handle<eng::Button>(sceneObject()->GetComponent<eng::Button>());
  // Without this node the handle stays empty, and SetData skips it.
  if (eng::Transform* sale = root->Find("Sale")) m_ObjSale = eng::Handle<eng::GameObject>(&sale->gameObject());
  m_TextSale = ShopCell::Find<eng::Text>(root, "Sale/Text");
  m_TextLimit = ShopCell::Find<eng::Text>(root, "TextLimit");
  m_TextCost = ShopCell::Find<eng::Text>(root, "TextCost");
  m_TextCount = ShopCell::Find<eng::Text>(root, "TextCount");
  m_ImageIcon.Bind(ShopCell::Find<eng::Image>(root, "Icon").get());
  m_ImageCost.Bind(ShopCell::Find<eng::Image>(root, "IconCost").get());
  m_CtrlState = ShopCell::Find<Framework::UIController>(root, "CtrlState");
}

void ShopSaleItem::SetData(const cfg::ShopConfigItem& item) {
  ShopData* shop = ShopData::instance();
  m_RowId = item.Id();
  int n = shop->GetSaleCount(item.Id());
  const ShopSaleInfo* info = shop->GetSaleInfo(item.Id());
  // 0 marks a row that has no offer; its icon is then left as it was.
  m_PaintedItem = info ? info->buyItem : 0;
  m_PaintedSale = info && info->sale;
  if (m_TextLimit) {
    m_TextLimit->gameObject().SetActive(item.LimitCount() > 0);
    m_TextLimit->SetText(eng::Format("{0}/{1}", n, item.LimitCount()));
  }
  if (m_TextCost) m_TextCost->SetText(std::to_string(item.CostCount()));
  if (m_TextCount) m_TextCount->SetText(std::to_string(item.BuyCount()));
  if (m_PaintedItem) ItemIcon::Load(m_ImageIcon, m_PaintedItem);
  ItemIcon::Load(m_ImageCost, item.CostItem());
  if (m_ObjSale) m_ObjSale->SetActive(m_PaintedSale);
  // The discounted cell moves behind its siblings in child order, any other cell to the front.
  if (m_PaintedSale) transform()->SetAsLastSibling();
  else transform()->SetAsFirstSibling();
  if (m_TextSale) m_TextSale->SetText(eng::Format("-{0}%", 100 - kSalePercent));
  // With a limit of 3, a count of 3 gives index 1. A limit of 0 means unlimited and stays at index
  // 0.
  if (m_CtrlState) m_CtrlState->SetIndex(item.LimitCount() > 0 && n >= item.LimitCount() ? 1 : 0);
}

// A re-roll that draws the same item and flag still counts as current; a row without an offer does
// not.
bool ShopSaleItem::ShowsCurrentOffer() const {
  const ShopSaleInfo* info = ShopData::instance()->GetSaleInfo(m_RowId);
  return info && info->buyItem == m_PaintedItem && info->sale == m_PaintedSale;
}

}  // namespace Game
