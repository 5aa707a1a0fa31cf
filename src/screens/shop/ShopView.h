/*
 * Holds the three entry items and routes their taps to the pages they open. OnInit creates and
 * binds the items, so OnShow and OnHide, which use them unchecked, rely on it having run. Between
 * show and hide the tab is subscribed to the red dot system and to the double flag.
 */
#pragma once
// The hall's shop tab: three entry buttons, to the sale, exchange and diamond pages. The
// diamond button's "double" badge follows the day's double flag while the tab is shown.
#include <memory>

#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIView.h"
#include "screens/shop/ShopDiamondBtnItem.h"
#include "screens/shop/ShopExchangeBtnItem.h"
#include "screens/shop/ShopSaleBtnItem.h"

namespace Game {

class ShopView : public Framework::UIView {
 public:
  // OnInit finds the entries as children of this node. The first entry of kBindings repeats the
  // path, so the two must change together.
  static constexpr const char* kContent = "Content/ScrollView/Viewport/Content";
  static constexpr eng::Binding kBindings[] = {
      {"Content/ScrollView/Viewport/Content", eng::BindingKind::Node},
      {"Content/ScrollView/Viewport/Content/BtnSale", eng::BindingKind::Component, "Button"},
      {"Content/ScrollView/Viewport/Content/BtnExchange", eng::BindingKind::Component, "Button"},
      {"Content/ScrollView/Viewport/Content/BtnExchange/TextTime", eng::BindingKind::Component, "Text"},
      {"Content/ScrollView/Viewport/Content/BtnExchange/Tips", eng::BindingKind::Node},
      {"Content/ScrollView/Viewport/Content/BtnDiamond", eng::BindingKind::Component, "Button"},
      {"Content/ScrollView/Viewport/Content/BtnDiamond/Double", eng::BindingKind::Node},
  };

  // This and the next two accessors return null until OnInit has run; the view keeps ownership of
  // the items.
  ShopSaleBtnItem* saleItem() const { return m_ShopSaleItem.get(); }
  ShopExchangeBtnItem* exchangeItem() const { return m_ShopExchangeItem.get(); }
  ShopDiamondBtnItem* diamondItem() const { return m_ShopDiamondItem.get(); }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OnDoubleChange(bool value);
  void OnSaleClick();
  void OnExchangeClick();
  void OnDiamondClick();

  std::unique_ptr<ShopSaleBtnItem> m_ShopSaleItem;
  std::unique_ptr<ShopExchangeBtnItem> m_ShopExchangeItem;
  std::unique_ptr<ShopDiamondBtnItem> m_ShopDiamondItem;
  // True from the OnShow that adds the listeners to the OnHide that removes them, which keeps adds
  // and removes paired.
  bool m_Listening = false;
};

}  // namespace Game
