/*
 * Passes 2D trigger callbacks to three actions. They receive the other collider itself rather than
 * a collision record, as a mutable reference that this class does not keep.
 */
#pragma once
// Forwards 2D trigger notices with the other collider.
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/physics/Collision2D.h"

namespace Game::Framework {

class Trigger2DAdapter : public eng::Component, public eng::ITrigger2DHandler {
  ENG_COMPONENT(Trigger2DAdapter)

 public:
  eng::Action<eng::Collider2D&> onTriggerEnter2D;
  eng::Action<eng::Collider2D&> onTriggerExit2D;
  eng::Action<eng::Collider2D&> onTriggerStay2D;

  void OnTriggerEnter2D(eng::Collider2D& other) override {
    if (onTriggerEnter2D) onTriggerEnter2D(other);
  }
  void OnTriggerExit2D(eng::Collider2D& other) override {
    if (onTriggerExit2D) onTriggerExit2D(other);
  }
  void OnTriggerStay2D(eng::Collider2D& other) override {
    if (onTriggerStay2D) onTriggerStay2D(other);
  }

  // Without this a clone's triggers could run actions meant for the original.
  void OnCloned(const eng::CloneMap&) override { onTriggerEnter2D = onTriggerExit2D = onTriggerStay2D = nullptr; }

 protected:
  // Trigger callbacks arrive without per-frame updates, so none are requested.
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
