#pragma once
// Fills a recycling list with reward cells from a list the caller owns and may change:
// refreshing the list view shows the change.
#include <memory>
#include <vector>

#include "data/player/RewardInfo.h"
#include "framework/ui/UIListAdapter.h"
#include "screens/panels/Item.h"

namespace Game {

class ItemListAdapter : public Framework::UIListAdapter<Item> {
 public:
  // The list must outlive its use here; null unsets it.
  void SetData(const std::vector<RewardInfo>* rewards) { m_Data = rewards; }

  int GetElementCount() override { return m_Data ? static_cast<int>(m_Data->size()) : 0; }
  void OnElementRepaint(int, Item&) override {}
  void OnElementUpdate(int index, Item& item) override {
    if (m_Data && index >= 0 && index < GetElementCount()) item.SetData((*m_Data)[static_cast<size_t>(index)]);
  }
  std::unique_ptr<Item> OnElementBind(eng::RectTransform* node) override {
    auto item = std::make_unique<Item>();
    item->Init(node);
    return item;
  }

 private:
  const std::vector<RewardInfo>* m_Data = nullptr;
};

}  // namespace Game
