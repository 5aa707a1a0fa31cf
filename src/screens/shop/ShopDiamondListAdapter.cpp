/*
 * Joins the pack cells to the shop's data and to the presenter.
 */
#include "screens/shop/ShopDiamondListAdapter.h"

#include "data/player/ShopData.h"
#include "screens/shop/ShopDiamondPresenter.h"

namespace Game {

void ShopDiamondListAdapter::Paint(ShopDiamondItem& item, const cfg::ShopDiamondConfigItem& row) {
  // The flag is read at each paint, so refreshing the list is enough to show a change.
  item.SetData(ShopData::instance()->GetDouble(), row);
}

void ShopDiamondListAdapter::OnItemClick(ShopDiamondItem& item) {
  if (m_Presenter) m_Presenter->onBuyClick(item.index(), item.transform()->position());
}

}  // namespace Game
