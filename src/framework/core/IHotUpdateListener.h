#pragma once
// The login screen, told when the game may start or must restart.
namespace Game::Framework {

class IHotUpdateListener {
 public:
  virtual ~IHotUpdateListener() = default;
  virtual void OnVersionUpToDate() = 0;
  virtual void OnVersionUpdateFinish() = 0;
};

}  // namespace Game::Framework
