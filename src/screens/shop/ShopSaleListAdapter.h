#pragma once
// The sale page's rows, in table order. A tap buys one offer: a cell whose offer was
// re-rolled since it was painted (noon, midnight) is repainted first and charges nothing.
#include "data/config/ShopConfigItem.h"
#include "screens/shop/ShopRowAdapter.h"
#include "screens/shop/ShopSaleItem.h"

namespace Game {

class ShopSaleListAdapter : public ShopRowAdapter<cfg::ShopConfigItem, ShopSaleItem> {
 public:
  static constexpr const char* kSoldOutKey = "等待刷新";
  static constexpr const char* kShortKey = "资源不足！";

  void OnItemClick(ShopSaleItem& item);

 protected:
  void Paint(ShopSaleItem& item, const cfg::ShopConfigItem& row) override { item.SetData(row); }
  void OnCellClick(ShopSaleItem& item) override { OnItemClick(item); }
};

}  // namespace Game
