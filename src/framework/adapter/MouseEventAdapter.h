#pragma once
// Forwards pointer notices on the object's 2D collider (through the main camera, not the UI).
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/physics/Collision2D.h"

namespace Game::Framework {

class MouseEventAdapter : public eng::Component, public eng::IMouseHandler {
  ENG_COMPONENT(MouseEventAdapter)

 public:
  eng::Action<> onMouseDown;
  eng::Action<> onMouseUp;
  eng::Action<> onMouseEnter;
  eng::Action<> onMouseExit;
  eng::Action<> onMouseDrag;
  eng::Action<> onMouseUpAsButton;  // released over the collider it was pressed on

  void OnMouseDown() override {
    if (onMouseDown) onMouseDown();
  }
  void OnMouseUp() override {
    if (onMouseUp) onMouseUp();
  }
  void OnMouseEnter() override {
    if (onMouseEnter) onMouseEnter();
  }
  void OnMouseExit() override {
    if (onMouseExit) onMouseExit();
  }
  void OnMouseDrag() override {
    if (onMouseDrag) onMouseDrag();
  }
  void OnMouseUpAsButton() override {
    if (onMouseUpAsButton) onMouseUpAsButton();
  }

  void OnCloned(const eng::CloneMap&) override {
    onMouseDown = onMouseUp = onMouseEnter = onMouseExit = onMouseDrag = onMouseUpAsButton = nullptr;
  }

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
