/*
 * Binds the shop tab's three entries to their nodes and opens the matching page on a tap. While
 * the tab is shown, the exchange entry's count runs, its tips node is listed with the red dot
 * system, and the diamond badge follows the double flag. OnHide takes these down again, with
 * m_Listening recording whether the listeners are in place.
 */
#include "screens/shop/ShopView.h"

#include "data/player/ShopData.h"
#include "data/system/RedDotSystem.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(ShopView);
ENG_REGISTER_VIEW_BINDINGS(ShopView, "Prefab/View/ShopView", ShopView::kBindings);

void ShopView::OnInit() {
  eng::RectTransform* content = BindNode(kContent);
  // The item is bound to its node before its button is asked for; without a button it gets no tap.
  auto bind = [&](ShopItem& item, int child, void (ShopView::*tap)(), const char* name) {
    item.Init(content->GetChild(child));
    if (eng::Button* b = item.btn()) b->onClick.AddListener(eng::MakeMethod(this, tap, name));
  };
  m_ShopSaleItem = std::make_unique<ShopSaleBtnItem>();
  m_ShopExchangeItem = std::make_unique<ShopExchangeBtnItem>();
  m_ShopDiamondItem = std::make_unique<ShopDiamondBtnItem>();
  // The numbers are child positions under the content node, so reordering the prefab's children
  // would attach the taps to the wrong entries.
  bind(*m_ShopSaleItem, 0, &ShopView::OnSaleClick, "OnSaleClick");
  bind(*m_ShopExchangeItem, 1, &ShopView::OnExchangeClick, "OnExchangeClick");
  bind(*m_ShopDiamondItem, 2, &ShopView::OnDiamondClick, "OnDiamondClick");
}

void ShopView::OnShow() {
  ShopData* shop = ShopData::instance();
  shop->CheckRefresh();
  m_ShopExchangeItem->StartCount();
  // A second show without a hide between them must not add the listeners twice.
  if (!m_Listening) {
    RedDotSystem::instance()->AddListener(RedDotSystem::RedDotType::Shop, m_ShopExchangeItem->transTips());
    shop->doubleDiamond.onDataChange.Add(ENG_METHOD(this, OnDoubleChange));
    m_Listening = true;
  }
  // The listener covers later changes; the flag as it stands at show time is painted here.
  m_ShopDiamondItem->ShowDouble(shop->GetDouble());
}

void ShopView::OnHide() {
  m_ShopExchangeItem->StopCount();
  if (!m_Listening) return;
  m_Listening = false;
  if (RedDotSystem::HasInstance())
    RedDotSystem::instance()->RemoveListener(RedDotSystem::RedDotType::Shop, m_ShopExchangeItem->transTips());
  ShopData::instance()->doubleDiamond.onDataChange.Remove(ENG_METHOD(this, OnDoubleChange));
}

// Ignores the value passed and reads GetDouble, as OnShow does, so both paint from the same
// source.
void ShopView::OnDoubleChange(bool) { m_ShopDiamondItem->ShowDouble(ShopData::instance()->GetDouble()); }

void ShopView::OnSaleClick() { Framework::UIManager::instance()->Show("ShopSaleView"); }
void ShopView::OnExchangeClick() { Framework::UIManager::instance()->Show("ShopExchangeView"); }
void ShopView::OnDiamondClick() { Framework::UIManager::instance()->Show("ShopDiamondView"); }

}  // namespace Game
