#pragma once
// The line-up bar over the pet screen while it chooses fight pets: five slots (a tap
// empties one), the count and the confirm button that closes the bar.
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Text.h"
#include "framework/event/FightItemAddEvent.h"
#include "framework/ui/UIView.h"
#include "screens/pet/PetFightItem.h"

namespace Game {

class PetChooseView : public Framework::UIView {
 public:
  static constexpr float kHideSeconds = 0.5f;
  static constexpr eng::Binding kBindings[] = {
      {"Content/FightRoot", eng::BindingKind::Node},
      {"Content/FightRoot/List", eng::BindingKind::Node},
      {"Content/FightRoot/TextCount", eng::BindingKind::Component, "Text"},
      {"Content/FightRoot/BtnConfirm", eng::BindingKind::Component, "Button"},
      {"Content", eng::BindingKind::Component, "Animator"},
  };

  void UpdateFight();
  void OnFightItemClick(int index);
  void OnFightItemChange(const Event::FightItemAddEvent&);
  void OnFightConfirmClick();

  const std::vector<std::unique_ptr<PetFightItem>>& fightItems() const { return m_FightItems; }
  eng::Text* textFightCount() const { return m_TextFightCount; }

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void CloseBar();

  std::vector<std::unique_ptr<PetFightItem>> m_FightItems;
  eng::Text* m_TextFightCount = nullptr;
  eng::Transform* m_ObjFightRoot = nullptr;
  eng::Animator* m_AnimFightRoot = nullptr;
};

}  // namespace Game
