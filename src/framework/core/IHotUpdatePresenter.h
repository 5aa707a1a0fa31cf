#pragma once
// What the update panel's buttons call.
namespace Game::Framework {

class IHotUpdatePresenter {
 public:
  virtual ~IHotUpdatePresenter() = default;
  // Each from its button on the update panel: download the failed files again,
  virtual void Retry() = 0;
  // start the version check,
  virtual void CheckUpdate() = 0;
  // download the content update,
  virtual void HotUpdate() = 0;
  // fetch a newer application,
  virtual void Download() = 0;
  // quit, so the next start runs the updated content.
  virtual void Restart() = 0;
};

}  // namespace Game::Framework
