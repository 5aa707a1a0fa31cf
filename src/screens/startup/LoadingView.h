#pragma once
// The plain loading page behind the switches from the login screen: shown and hidden at
// once, so a loader never waits for it.
#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Slider.h"
#include "framework/ui/ILoadingView.h"
#include "framework/ui/UIView.h"

namespace Game {

class LoadingView : public Framework::UIView, public Framework::ILoadingView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/Slider", eng::BindingKind::Component, "Slider"},
  };

  void Show() override;
  void Hide() override;
  float GetViewShowProgress() override { return 1; }
  float GetViewHideProgress() override { return 1; }
  void OnProgress(float progress) override;

  eng::Slider* slider() const { return m_Slider.get(); }

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  eng::Handle<eng::Slider> m_Slider;
};

}  // namespace Game
