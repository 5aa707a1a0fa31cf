#pragma once
namespace Game::Framework {

// The screen behind a module switch. Show progress 1 means it covers the screen.
class ILoadingView {
 public:
  virtual ~ILoadingView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual float GetViewShowProgress() = 0;
  virtual float GetViewHideProgress() = 0;
  virtual void OnProgress(float progress) = 0;
};

}  // namespace Game::Framework
