#pragma once
// The pop-in of dialogs: the view's root grows from nothing to full size with an overshoot.
#include "engine/core/Delegate.h"

namespace Game::Framework {

class UIView;

class UITween {
 public:
  static constexpr float kDuration = 0.3f;
  static void ScaleIn(UIView* view, eng::Action<> onComplete = nullptr) {
    ScaleIn(view, kDuration, std::move(onComplete));
  }
  static void ScaleIn(UIView* view, float duration, eng::Action<> onComplete);
};

}  // namespace Game::Framework
