/*
 * Runs one assignable action in the late update step; AudioManager uses it to play its queued
 * effects.
 */
#pragma once
// Forwards the frame-end step.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace Game::Framework {

class LateUpdateAdapter : public eng::Component {
  ENG_COMPONENT(LateUpdateAdapter)

 public:
  eng::Action<> lateUpdate;

  // A clone must not run the original owner's action.
  void OnCloned(const eng::CloneMap&) override { lateUpdate = nullptr; }

 protected:
  void LateUpdate() override {
    if (lateUpdate) lateUpdate();
  }
};

}  // namespace Game::Framework
