#pragma once
// Drives a registry row whose screen is not built yet: its template is a tinted panel with
// the view's name and a close button ("Panel/BtnClose") that hides the view.
#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIView.h"

namespace Game::Framework {

class PlaceholderView : public UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Panel/Title", eng::BindingKind::Component, "Text"},
      {"Panel/BtnClose", eng::BindingKind::Component, "Button"},
  };

 protected:
  void OnInit() override;

 private:
  void OnClickClose() { Hide(); }
};

}  // namespace Game::Framework
