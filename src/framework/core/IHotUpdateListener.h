#pragma once
// The login screen, told when the game may start or must restart.
namespace Game::Framework {

class IHotUpdateListener {
 public:
  virtual ~IHotUpdateListener() = default;
  virtual void OnVersionUpToDate() = 0;
  virtual void OnVersionUpdateFinish() = 0;
  // The check ended without an update to wait for (no local manifest, a failed check, a
  // newer application): the game may start on the content it has.
  virtual void OnLoginAllowed() {}
};

}  // namespace Game::Framework
