/*
 * Passes 2D collision callbacks on to three assignable actions, handing over the same record by
 * reference and storing nothing. Each field holds one action, so a second assignment replaces the
 * first.
 */
#pragma once
// Forwards 2D collision notices with the collision record (flying bubbles use it).
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/physics/Collision2D.h"

namespace Game::Framework {

class Collision2DAdapter : public eng::Component, public eng::ICollision2DHandler {
  ENG_COMPONENT(Collision2DAdapter)

 public:
  eng::Action<const eng::Collision2D&> onCollisionEnter2D;
  eng::Action<const eng::Collision2D&> onCollisionExit2D;
  eng::Action<const eng::Collision2D&> onCollisionStay2D;

  void OnCollisionEnter2D(const eng::Collision2D& c) override {
    if (onCollisionEnter2D) onCollisionEnter2D(c);
  }
  void OnCollisionExit2D(const eng::Collision2D& c) override {
    if (onCollisionExit2D) onCollisionExit2D(c);
  }
  void OnCollisionStay2D(const eng::Collision2D& c) override {
    if (onCollisionStay2D) onCollisionStay2D(c);
  }

  // The original's actions serve its own users, so a clone starts with all three unset and must be
  // bound again.
  void OnCloned(const eng::CloneMap&) override { onCollisionEnter2D = onCollisionExit2D = onCollisionStay2D = nullptr; }

 protected:
  // Collision callbacks do all the work, so no per-frame calls are requested.
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
