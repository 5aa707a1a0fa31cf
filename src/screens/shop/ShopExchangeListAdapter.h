#pragma once
// The exchange page's rows, in table order. A tap on a row that is used up today says so;
// a free row is given at once, an advert row after a rewarded advert, a normal row opens
// the exchange dialog.
#include <memory>
#include <vector>

#include "data/config/ShopExchangeConfigItem.h"
#include "engine/core/Math.h"
#include "framework/ui/UIListAdapter.h"
#include "screens/shop/ShopExchangeItem.h"

namespace Game {

class ShopExchangeListAdapter : public Framework::UIListAdapter<ShopExchangeItem> {
 public:
  static constexpr const char* kSoldOutKey = "等待刷新";

  ~ShopExchangeListAdapter() override { *m_alive = false; }

  void SetData(const std::vector<const cfg::ShopExchangeConfigItem*>* list) { m_Data = list; }
  int GetElementCount() override { return m_Data ? static_cast<int>(m_Data->size()) : 0; }
  void OnElementUpdate(int index, ShopExchangeItem& item) override;
  void OnElementRepaint(int, ShopExchangeItem&) override {}
  std::unique_ptr<ShopExchangeItem> OnElementBind(eng::RectTransform* node) override;
  void OnClick(ShopExchangeItem& item);

  // Gives one purchase of the row at today's count, unless its limit is reached; true
  // when given.
  static bool OnBuyItem(int rowId, eng::Vector3 position);

 private:
  void Repaint();

  const std::vector<const cfg::ShopExchangeConfigItem*>* m_Data = nullptr;
  std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace Game
