#pragma once
// The login screen, told when the game may start or must restart.
namespace Game::Framework {

class IHotUpdateListener {
 public:
  virtual ~IHotUpdateListener() = default;
  // The content is current: the game may start.
  virtual void OnVersionUpToDate() = 0;
  // An update was applied: the game must restart to use it.
  virtual void OnVersionUpdateFinish() = 0;
  // The check ended without an update to wait for (no local manifest, a failed check, a
  // newer application): the game may start on the content it has.
  virtual void OnLoginAllowed() {}
};

}  // namespace Game::Framework
