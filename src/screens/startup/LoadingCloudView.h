#pragma once
// Clouds that close over the screen before a load ("Show"), a progress slider while they
// cover it, and clouds that open again afterwards ("Hide"). Each animation raises "end";
// the view leaves only at the end of "Hide".
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/templates/ViewBindings.h"
#include "engine/ui/Slider.h"
#include "framework/adapter/AnimationEventAdapter.h"
#include "framework/ui/ILoadingView.h"
#include "framework/ui/UIView.h"

namespace Game {

class LoadingCloudView : public Framework::UIView, public Framework::ILoadingView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content/Slider", eng::BindingKind::Component, "Slider"},
      {"Content/CloudRoot", eng::BindingKind::Component, "Animator"},
      {"Content/CloudRoot", eng::BindingKind::Component, "AnimationEventAdapter"},
  };

  void Show() override;
  void Hide() override;
  float GetViewShowProgress() override { return m_ViewProgress; }
  float GetViewHideProgress() override { return m_ViewProgress; }
  void OnProgress(float progress) override;

  eng::Slider* slider() const { return m_Slider.get(); }
  eng::Animator* animator() const { return m_Animator.get(); }
  bool isShowState() const { return m_IsShowState; }

 protected:
  void OnInit() override;
  void OnShow() override;

 private:
  void PlayShow();
  void ShowSlider(bool on);
  void OnAnimationEnd();

  eng::Handle<eng::Slider> m_Slider;
  float m_ViewProgress = 0;
  eng::Handle<Framework::AnimationEventAdapter> m_Adapter;
  bool m_IsShowState = false;
  eng::Handle<eng::Animator> m_Animator;
};

}  // namespace Game
