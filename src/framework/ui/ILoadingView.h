#pragma once
namespace Game::Framework {

// The screen behind a module switch. Show progress 1 means it covers the screen.
class ILoadingView {
 public:
  virtual ~ILoadingView() = default;
  // At the start of a module switch: begin covering the screen.
  virtual void Show() = 0;
  // When the new module is loaded: begin uncovering.
  virtual void Hide() = 0;
  // Polled every frame of the switch: 1 when fully shown,
  virtual float GetViewShowProgress() = 0;
  // and 1 when fully hidden.
  virtual float GetViewHideProgress() = 0;
  // The loader's progress, 0..1, each time it changes.
  virtual void OnProgress(float progress) = 0;
};

}  // namespace Game::Framework
