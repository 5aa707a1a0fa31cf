#pragma once
// A static explanation of pet energy; its texts belong to its template.
#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIView.h"

namespace Game {

class PetEnergyDesView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"ContentBg/BtnClose", eng::BindingKind::Component, "Button"},
  };

 protected:
  void OnInit() override;
  void OnShow() override;
};

}  // namespace Game
