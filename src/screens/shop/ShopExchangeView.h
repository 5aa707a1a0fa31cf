/*
 * Ties together a list view, the adapter that feeds it rows and the resource bar helper. The page
 * owns all three: OnInit connects list and adapter, and OnShow hands over the rows and starts the
 * bar. From then until OnHide, a count change event repaints the list.
 */
#pragma once
// The exchange page: the day's exchange offers, bought for coins or diamonds, for an
// advert, or free, each up to its daily limit. Shows the resource bar with the shop's
// resources while open.
#include <memory>

#include "engine/templates/ViewBindings.h"
#include "framework/event/ExchangeCountChangeEvent.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIView.h"
#include "screens/shop/ShopExchangeItem.h"
#include "screens/shop/ShopExchangeListAdapter.h"
#include "screens/shop/ShopInfoBar.h"

namespace Game {

class ShopExchangeView : public Framework::UIView {
 public:
  // The paths under Item are the parts of the list's cell. A node renamed in the prefab needs its
  // path changed here too, and the close button and scroll view also in OnInit.
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/Root/ScrollView", eng::BindingKind::Component, "ScrollRect"},
      {"Content/Root/ScrollView/Viewport/Content/Item/TextLimit", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView/Viewport/Content/Item/TextTime", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView/Viewport/Content/Item/TextCost", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView/Viewport/Content/Item/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView/Viewport/Content/Item/Icon", eng::BindingKind::Component, "Image"},
      {"Content/Root/ScrollView/Viewport/Content/Item/IconCost", eng::BindingKind::Component, "Image"},
      {"Content/Root/ScrollView/Viewport/Content/Item/CtrlState", eng::BindingKind::Component, "UIController"},
      {"Content/Root/ScrollView/Viewport/Content/Item/CtrlBuyType", eng::BindingKind::Component, "UIController"},
  };

  const Framework::UIListView<ShopExchangeItem>& list() const { return m_List; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  // Registered in OnShow and unregistered in OnHide with the same method binding.
  void OnExchangeCountChange(const Event::ExchangeCountChangeEvent& e);

  Framework::UIListView<ShopExchangeItem> m_List;
  // Owned here, while m_List is given only a raw pointer, so it must stay alive as long as the
  // list uses it.
  std::unique_ptr<ShopExchangeListAdapter> m_ListAdapter;
  ShopInfoBar m_InfoBar;
};

}  // namespace Game
