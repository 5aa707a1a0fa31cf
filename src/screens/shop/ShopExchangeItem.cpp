/*
 * Paints one exchange offer and keeps its countdown running. OnBind finds the cell's parts and
 * hooks OnUpdateTime to the cell's update component; SetData then fills in a row from today's
 * purchase count. Texts and controllers that the template lacks are skipped.
 */
#include "screens/shop/ShopExchangeItem.h"

#include "data/config/ExchangeType.h"
#include "data/player/ShopData.h"
#include "engine/core/Format.h"
#include "engine/ui/Image.h"
#include "screens/panels/ItemIcon.h"
#include "screens/shop/ShopCell.h"
#include "screens/shop/ShopTime.h"

namespace Game {

void ShopExchangeItem::OnBind() {
  eng::Transform* root = transform();
  m_Btn = eng::Handle<eng::Button>(sceneObject()->GetComponent<eng::Button>());
  m_TextLimit = ShopCell::Find<eng::Text>(root, "TextLimit");
  m_TextTime = ShopCell::Find<eng::Text>(root, "TextTime");
  m_TextCount = ShopCell::Find<eng::Text>(root, "TextCount");
  m_TextCost = ShopCell::Find<eng::Text>(root, "TextCost");
  m_ImageIcon.Bind(ShopCell::Find<eng::Image>(root, "Icon").get());
  m_ImageCost.Bind(ShopCell::Find<eng::Image>(root, "IconCost").get());
  m_CtrlState = ShopCell::Find<Framework::UIController>(root, "CtrlState");
  m_CtrlType = ShopCell::Find<Framework::UIController>(root, "CtrlBuyType");
  // Reuses a component that is already on the node, so binding the same node again does not add a
  // second one.
  m_UpdateAdapter = eng::Handle<Framework::UpdateAdapter>(sceneObject()->GetOrAddComponent<Framework::UpdateAdapter>());
  m_UpdateAdapter->update = eng::Action<>([this] { OnUpdateTime(); }, "OnUpdateTime");
}

void ShopExchangeItem::SetData(const cfg::ShopExchangeConfigItem& item) {
  ShopData* shop = ShopData::instance();
  m_RowId = item.Id();
  // One count feeds the limit text, the amount, the price and the sold-out state, so they all
  // describe the same next purchase.
  int n = shop->GetExchangeCount(item.Id());
  if (m_TextLimit) m_TextLimit->SetText(eng::Format("{0}/{1}", n, item.LimitCount()));
  if (m_TextCount) m_TextCount->SetText(std::to_string(shop->GetExchangeBuyCount(item, n)));
  ItemIcon::Load(m_ImageIcon, item.BuyItem());
  if (m_CtrlType) m_CtrlType->SetIndex(item.Type());
  // The price text and icon are written for a normal offer only; do not read them as a price in
  // cells of the other types.
  if (item.Type() == static_cast<int>(Enum::ExchangeType::Normal)) {
    if (m_TextCost) m_TextCost->SetText(std::to_string(shop->GetExchangeCostCount(item, n)));
    ItemIcon::Load(m_ImageCost, item.CostItem());
  }
  // Index 1 means sold out: with a limit of 3, a count of 2 gives 0 and a count of 3 gives 1.
  if (m_CtrlState) m_CtrlState->SetIndex(n >= item.LimitCount() ? 1 : 0);
  // Writes the time at once instead of leaving the text as it was until the next update.
  OnUpdateTime();
}

void ShopExchangeItem::OnUpdateTime() {
  if (!m_TextTime) return;
  eng::DateTime now = eng::DateTime::Now();
  m_TextTime->SetText(ShopTime::Left(now, ShopTime::NextMidnight(now)));
}

}  // namespace Game
