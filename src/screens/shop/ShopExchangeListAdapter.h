#pragma once
// The exchange page's rows, in table order. A tap on a row that is used up today says so;
// a free row is given at once, an advert row after a rewarded advert, a normal row opens
// the exchange dialog.
#include <memory>

#include "data/config/ShopExchangeConfigItem.h"
#include "engine/core/Math.h"
#include "screens/shop/ShopExchangeItem.h"
#include "screens/shop/ShopRowAdapter.h"

namespace Game {

class ShopExchangeListAdapter : public ShopRowAdapter<cfg::ShopExchangeConfigItem, ShopExchangeItem> {
 public:
  static constexpr const char* kSoldOutKey = "等待刷新";

  ~ShopExchangeListAdapter() override { *m_alive = false; }

  void OnClick(ShopExchangeItem& item);

  // Gives one purchase of the row at today's count, unless its limit is reached; true
  // when given.
  static bool OnBuyItem(int rowId, eng::Vector3 position);

 protected:
  void Paint(ShopExchangeItem& item, const cfg::ShopExchangeConfigItem& row) override { item.SetData(row); }
  void OnCellClick(ShopExchangeItem& item) override { OnClick(item); }

 private:
  void Repaint();

  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Game
