#pragma once
// Forwards the per-frame and fixed steps; views use it as their step and routine host.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace Game::Framework {

class UpdateAdapter : public eng::Component {
  ENG_COMPONENT(UpdateAdapter)

 public:
  eng::Action<> update;
  eng::Action<> fixedUpdate;

  void OnCloned(const eng::CloneMap&) override { update = fixedUpdate = nullptr; }

 protected:
  void Update() override {
    if (update) update();
  }
  void FixedUpdate() override {
    if (fixedUpdate) fixedUpdate();
  }
};

}  // namespace Game::Framework
