#pragma once
// The diamond page's rows: the pack table in its order; a tap hands the cell's row and
// world position to the presenter.
#include "data/config/ShopDiamondConfigItem.h"
#include "screens/shop/ShopDiamondItem.h"
#include "screens/shop/ShopRowAdapter.h"

namespace Game {

class ShopDiamondPresenter;

class ShopDiamondListAdapter : public ShopRowAdapter<cfg::ShopDiamondConfigItem, ShopDiamondItem> {
 public:
  void SetPresenter(ShopDiamondPresenter* presenter) { m_Presenter = presenter; }
  void OnItemClick(ShopDiamondItem& item);

 protected:
  void Paint(ShopDiamondItem& item, const cfg::ShopDiamondConfigItem& row) override;
  void OnCellClick(ShopDiamondItem& item) override { OnItemClick(item); }

 private:
  ShopDiamondPresenter* m_Presenter = nullptr;
};

}  // namespace Game
