#pragma once
// The gift store: one GiftUnlockItem per child of "Content/GiftList", slot i showing gift
// slot i; a cell beyond the stored slots shows the empty state.
#include <memory>
#include <vector>

#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIView.h"
#include "screens/gift/GiftUnlockItem.h"

namespace Game {

class GiftUnlockView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/GiftList", eng::BindingKind::Node},
  };

  const std::vector<std::unique_ptr<GiftUnlockItem>>& items() const { return m_ItemList; }

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  std::vector<std::unique_ptr<GiftUnlockItem>> m_ItemList;
};

}  // namespace Game
