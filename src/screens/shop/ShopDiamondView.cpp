/*
 * Builds the diamond page and keeps its list up to date. OnInit wires the close button, the
 * presenter and the list adapter; OnShow refreshes the shop data and fills the list; OnHide
 * releases the purchase lock.
 */
#include "screens/shop/ShopDiamondView.h"

#include "data/config/ConfigDataManager.h"
#include "data/player/ShopData.h"
#include "engine/ui/Button.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewFactory.h"

namespace Game {

GAME_REGISTER_VIEW(ShopDiamondView);
ENG_REGISTER_VIEW_BINDINGS(ShopDiamondView, "Prefab/View/ShopDiamondView", ShopDiamondView::kBindings);

void ShopDiamondView::OnInit() {
  m_Presenter = std::make_unique<ShopDiamondPresenter>();
  // The presenter must exist before the adapter is set up, because the adapter receives a plain
  // pointer to it.
  m_Presenter->Init(this);
  Bind<eng::Button>("Content/BtnClose")->onClick.AddListener(eng::Action<>([this] { Hide(); }, "Hide"));
  m_List.Init(BindNode("Content/Root/ScrollView"));
  m_ListAdapter = std::make_unique<ShopDiamondListAdapter>();
  m_ListAdapter->SetPresenter(m_Presenter.get());
  m_List.SetListAdapter(m_ListAdapter.get());
}

void ShopDiamondView::OnShow() {
  if (bundle && bundle->boolValue) {
    m_IsOpenFromGame = true;
    Framework::UIManager::instance()->Show("InfoView");
  }
  // Runs before the cells are filled, since painting reads the double flag.
  ShopData::instance()->CheckRefresh();
  m_ListAdapter->SetData(&Framework::ConfigDataManager::Instance().tables->ShopDiamondConfig().DataList());
  // A new day may have turned the double flag on since the cells were painted.
  m_List.Refresh();
}

void ShopDiamondView::OnHide() {
  m_Presenter->EndPending();
  if (m_IsOpenFromGame) Framework::UIManager::instance()->Hide("InfoView");
  // Cleared so that a later opening from outside a level does not hide a resource bar it never
  // showed.
  m_IsOpenFromGame = false;
}

}  // namespace Game
