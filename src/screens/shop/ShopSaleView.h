#pragma once
// The sale page: the offers of the current half day, each at most its limit times until
// the next re-roll at noon or midnight, one of them at 30 % off; the time to that re-roll
// runs on the refresh button. Shows the resource bar with the shop's resources while open.
#include <memory>

#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIView.h"
#include "screens/shop/ShopInfoBar.h"
#include "screens/shop/ShopSaleItem.h"
#include "screens/shop/ShopSaleListAdapter.h"

namespace Game {

class ShopSaleView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/BtnRefresh/TextTime", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView", eng::BindingKind::Component, "ScrollRect"},
      {"Content/Root/ScrollView/Viewport/Content/Item/Sale", eng::BindingKind::Node},
      {"Content/Root/ScrollView/Viewport/Content/Item/Sale/Text", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView/Viewport/Content/Item/TextLimit", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView/Viewport/Content/Item/TextCost", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView/Viewport/Content/Item/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView/Viewport/Content/Item/Icon", eng::BindingKind::Component, "Image"},
      {"Content/Root/ScrollView/Viewport/Content/Item/IconCost", eng::BindingKind::Component, "Image"},
      {"Content/Root/ScrollView/Viewport/Content/Item/CtrlState", eng::BindingKind::Component, "UIController"},
  };

  void OnUpdateTime();
  const Framework::UIListView<ShopSaleItem>& list() const { return m_List; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  Framework::UIListView<ShopSaleItem> m_List;
  std::unique_ptr<ShopSaleListAdapter> m_ListAdapter;
  eng::Text* m_TextTime = nullptr;
  ShopInfoBar m_InfoBar;
};

}  // namespace Game
