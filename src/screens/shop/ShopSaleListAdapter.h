#pragma once
// The sale page's rows, in table order. A tap buys one offer: a cell whose offer was
// re-rolled since it was painted (noon, midnight) is repainted first and charges nothing.
#include <memory>
#include <vector>

#include "data/config/ShopConfigItem.h"
#include "framework/ui/UIListAdapter.h"
#include "screens/shop/ShopSaleItem.h"

namespace Game {

class ShopSaleListAdapter : public Framework::UIListAdapter<ShopSaleItem> {
 public:
  static constexpr const char* kSoldOutKey = "等待刷新";
  static constexpr const char* kShortKey = "资源不足！";

  void SetData(const std::vector<const cfg::ShopConfigItem*>* list) { m_Data = list; }
  int GetElementCount() override { return m_Data ? static_cast<int>(m_Data->size()) : 0; }
  void OnElementUpdate(int index, ShopSaleItem& item) override;
  void OnElementRepaint(int, ShopSaleItem&) override {}
  std::unique_ptr<ShopSaleItem> OnElementBind(eng::RectTransform* node) override;
  void OnItemClick(ShopSaleItem& item);

 private:
  const std::vector<const cfg::ShopConfigItem*>* m_Data = nullptr;
};

}  // namespace Game
