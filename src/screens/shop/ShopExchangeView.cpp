/*
 * Fills the exchange page's list from the config table and keeps it current while the page is
 * shown. OnInit connects the adapter to the list; OnShow brings the shop data up to date, paints
 * the rows and starts listening for count changes. OnHide stops the listening and releases the
 * resource bar.
 */
#include "screens/shop/ShopExchangeView.h"

#include "data/config/ConfigDataManager.h"
#include "data/player/ShopData.h"
#include "engine/ui/Button.h"
#include "framework/event/EventManager.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(ShopExchangeView);
ENG_REGISTER_VIEW_BINDINGS(ShopExchangeView, "Prefab/View/ShopExchangeView", ShopExchangeView::kBindings);

void ShopExchangeView::OnInit() {
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  m_List.Init(BindNode("Content/Root/ScrollView"));
  m_ListAdapter = std::make_unique<ShopExchangeListAdapter>();
  m_List.SetListAdapter(m_ListAdapter.get());
}

void ShopExchangeView::OnShow() {
  // Runs before the list refresh, so the cells are painted from counts that are already up to
  // date.
  ShopData::instance()->CheckRefresh();
  m_ListAdapter->SetData(&Framework::ConfigDataManager::Instance().tables->ShopExchangeConfig().DataList());
  m_List.Refresh();
  Framework::EventManager::instance()->Register<Event::ExchangeCountChangeEvent>(
      ENG_METHOD(this, OnExchangeCountChange));
  m_InfoBar.OnShow(*this);
}

void ShopExchangeView::OnHide() {
  // Unregisters only while an event manager still exists.
  if (Framework::EventManager::HasInstance())
    Framework::EventManager::instance()->UnRegister<Event::ExchangeCountChangeEvent>(
        ENG_METHOD(this, OnExchangeCountChange));
  m_InfoBar.OnHide();
}

void ShopExchangeView::OnExchangeCountChange(const Event::ExchangeCountChangeEvent&) { m_List.Refresh(); }

}  // namespace Game
