#pragma once
// The hall's frame: the resource bar on top and the bottom bar of three tabs (shop, hall,
// pets). On the hall tab it runs the game's first tutorial steps, one routine at a time.
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIView.h"
#include "screens/hall/MenuItem.h"

namespace Game {

class HallMenuView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/MenuBottom", eng::BindingKind::Node},
      {"Content/MenuBottom/Btn0", eng::BindingKind::Component, "Button"},
      {"Content/MenuBottom/Btn1", eng::BindingKind::Component, "Button"},
      {"Content/MenuBottom/Btn2", eng::BindingKind::Component, "Button"},
  };
  static constexpr std::array<const char*, 3> m_Views = {"ShopView", "HallView", "PetView"};
  static constexpr int kHallTab = 1;

  int currentIndex() const { return m_CurrentIndex; }
  MenuItem* menuItem(int index) const { return m_MenuItems.at(static_cast<size_t>(index)).get(); }
  const eng::RoutineHandle& showRoutine() const { return m_ShowRoutine; }

  // Nothing when k is the shown tab.
  void OnClickMenu(int k);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void StartGuide();
  void StopGuide();
  eng::Routine ShowGuide();
  void RemoveRedDots();

  std::vector<std::unique_ptr<MenuItem>> m_MenuItems;
  int m_CurrentIndex = kHallTab;
  eng::RoutineHandle m_ShowRoutine;
  bool m_listening = false;
};

}  // namespace Game
