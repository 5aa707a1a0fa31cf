/*
 * Fills the sale page's list on show and runs its countdown until hide. OnInit connects the
 * adapter to the list. OnShow refreshes the shop data before the cells are painted from it, then
 * registers the countdown update that OnHide removes.
 */
#include "screens/shop/ShopSaleView.h"

#include "data/config/ConfigDataManager.h"
#include "data/player/ShopData.h"
#include "engine/ui/Button.h"
#include "framework/ui/ViewFactory.h"
#include "screens/shop/ShopTime.h"

namespace Game {

GAME_REGISTER_VIEW(ShopSaleView);
ENG_REGISTER_VIEW_BINDINGS(ShopSaleView, "Prefab/View/ShopSaleView", ShopSaleView::kBindings);

void ShopSaleView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  m_TextTime = Bind<eng::Text>("Content/BtnRefresh/TextTime");
  m_List.Init(BindNode("Content/Root/ScrollView"));
  m_ListAdapter = std::make_unique<ShopSaleListAdapter>();
  m_List.SetListAdapter(m_ListAdapter.get());
}

void ShopSaleView::OnShow() {
  ShopData::instance()->CheckRefresh();
  m_ListAdapter->SetData(&Framework::ConfigDataManager::Instance().tables->ShopConfig().DataList());
  // Cells painted before a re-roll show the new offers at once.
  m_List.Refresh();
  m_InfoBar.OnShow(*this);
  m_TextTime->SetText("00:00:00");
  AddUpdate(ENG_METHOD(this, OnUpdateTime));
}

void ShopSaleView::OnHide() {
  RemoveUpdate(ENG_METHOD(this, OnUpdateTime));
  m_InfoBar.OnHide();
}

// Only the text changes here. Past a re-roll the countdown moves on to the next one, while the
// cells keep their offers until a tap or the next show refreshes them.
void ShopSaleView::OnUpdateTime() {
  eng::DateTime now = eng::DateTime::Now();
  m_TextTime->SetText(ShopTime::Left(now, ShopTime::NextSaleRoll(now)));
}

}  // namespace Game
