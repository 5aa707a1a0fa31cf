#pragma once
// The diamond page's rows: the pack table in its order; a tap hands the cell's row and
// world position to the presenter.
#include <memory>
#include <vector>

#include "data/config/ShopDiamondConfigItem.h"
#include "framework/ui/UIListAdapter.h"
#include "screens/shop/ShopDiamondItem.h"

namespace Game {

class ShopDiamondPresenter;

class ShopDiamondListAdapter : public Framework::UIListAdapter<ShopDiamondItem> {
 public:
  // The table's own row list, not copied.
  void SetData(const std::vector<const cfg::ShopDiamondConfigItem*>* list) { m_Data = list; }
  void SetPresenter(ShopDiamondPresenter* presenter) { m_Presenter = presenter; }

  int GetElementCount() override { return m_Data ? static_cast<int>(m_Data->size()) : 0; }
  void OnElementUpdate(int index, ShopDiamondItem& item) override;
  void OnElementRepaint(int, ShopDiamondItem&) override {}
  std::unique_ptr<ShopDiamondItem> OnElementBind(eng::RectTransform* node) override;
  void OnItemClick(ShopDiamondItem& item);

 private:
  const std::vector<const cfg::ShopDiamondConfigItem*>* m_Data = nullptr;
  ShopDiamondPresenter* m_Presenter = nullptr;
};

}  // namespace Game
