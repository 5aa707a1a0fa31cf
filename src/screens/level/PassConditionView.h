#pragma once
// The goal banner played once at the start of a level, before the launcher shows: it waits
// a beat, plays its "PassCondition" animation and ends on the animation's "end" event; a
// tap anywhere skips it. The end callback runs at most once per Show.
#include "engine/anim/Animator.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/templates/ViewBindings.h"
#include "framework/adapter/AnimationEventAdapter.h"
#include "framework/ui/UIView.h"

namespace Game {

class PassConditionView : public Framework::UIView {
 public:
  static constexpr eng::Binding kBindings[] = {
      {"Content", eng::BindingKind::Component, "Animator"},
      {"Content", eng::BindingKind::Component, "AnimationEventAdapter"},
      {"Content/Banner/Goal0", eng::BindingKind::Node},
      {"Content/Banner/Goal1", eng::BindingKind::Node},
      {"Content/Banner/Goal2", eng::BindingKind::Node},
  };
  // The beat before the animation starts (game time).
  static constexpr float kSeconds = 0.4f;

  // Replaces an end callback still pending from an earlier Show.
  void Show(eng::Action<> onEndCallback);
  // Ends the banner as the animation's "end" event does.
  void OnAnimEnd();
  void OnClick();

  bool isWaiting() const { return static_cast<bool>(m_ShowProcess); }
  eng::Animator* animator() const { return m_Animator.get(); }

 protected:
  void OnInit() override;
  void OnHide() override;

 private:
  eng::Routine ShowProcess();
  void End();

  eng::Handle<Framework::AnimationEventAdapter> m_EventAdapter;
  eng::Handle<eng::Animator> m_Animator;
  eng::Transform* m_goals[3] = {};
  eng::Action<> m_EndCallback;
  eng::RoutineHandle m_ShowProcess;
  bool m_isInit = false;
};

}  // namespace Game
