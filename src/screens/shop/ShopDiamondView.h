#pragma once
// The diamond page: the store's diamond packs, bought with real money. Opened from the
// shop tab, the resource bar's diamond cell, the chapter unlock and, with Bundle.boolValue
// true, from inside a level, where the page shows the resource bar itself until it hides.
#include <memory>

#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIListView.h"
#include "framework/ui/UIView.h"
#include "screens/shop/ShopDiamondItem.h"
#include "screens/shop/ShopDiamondListAdapter.h"
#include "screens/shop/ShopDiamondPresenter.h"

namespace Game {

class ShopDiamondView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/Root/ScrollView", eng::BindingKind::Component, "ScrollRect"},
      {"Content/Root/ScrollView/Viewport/Content/Item/TextCost", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView/Viewport/Content/Item/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView/Viewport/Content/Item/TextDouble", eng::BindingKind::Component, "Text"},
      {"Content/Root/ScrollView/Viewport/Content/Item/Icon", eng::BindingKind::Component, "Image"},
  };

  // Repaints the shown cells (the double mark after a grant or a new day).
  void UpdateDoubleState() { m_List.Refresh(); }
  bool shown() const { return sceneObject() && sceneObject()->activeInHierarchy(); }

  ShopDiamondPresenter* presenter() const { return m_Presenter.get(); }
  const Framework::UIListView<ShopDiamondItem>& list() const { return m_List; }
  bool isOpenFromGame() const { return m_IsOpenFromGame; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  Framework::UIListView<ShopDiamondItem> m_List;
  std::unique_ptr<ShopDiamondListAdapter> m_ListAdapter;
  std::unique_ptr<ShopDiamondPresenter> m_Presenter;
  bool m_IsOpenFromGame = false;
};

}  // namespace Game
