#pragma once
// The short win banner shown the moment the goal is met: about a second later it shrinks
// away and runs its end callback. Hidden earlier, the callback never runs.
#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "engine/templates/ViewBindings.h"
#include "framework/ui/UIView.h"

namespace Game {

class WinEffectView : public Framework::UIView {
 public:
  // Looked up by no code: the template's cheer, checked like every view's nodes.
  static constexpr eng::Binding kBindings[] = {{"Ribbon/Label", eng::BindingKind::Component, "Text"}};
  static constexpr float kHoldSeconds = 1.0f;
  static constexpr float kShrinkSeconds = 0.2f;

  void Show(eng::Action<> onEndCallback);

 protected:
  void OnInit() override {}
  void OnHide() override;

 private:
  eng::Routine ShowProcess();
  void OnShrunk();
  eng::Action<> m_endCallback;
};

}  // namespace Game
