#pragma once
// The rating dialog: five stars to tap (a tap lights that star and those before it) and a
// button that takes the player to the game's page in the store.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIView.h"

namespace eng {
class Button;
}

namespace Game {

class EvaluateView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/BtnStart", eng::BindingKind::Component, "Button"},
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
      {"Content/Stars", eng::BindingKind::Node},
  };
  static constexpr const char* kPackageName = "com.orlenwick.kivatu";

  void OnStarClick(int index);
  void OnBtnStartClick();
  // Whether star i is lit, for every star.
  std::vector<bool> StarsShown() const;

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  std::vector<eng::Handle<eng::GameObject>> m_Stars;
};

}  // namespace Game
