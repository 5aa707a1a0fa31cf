#pragma once
// What the update panel's buttons call.
namespace Game::Framework {

class IHotUpdatePresenter {
 public:
  virtual ~IHotUpdatePresenter() = default;
  virtual void Retry() = 0;
  virtual void CheckUpdate() = 0;
  virtual void HotUpdate() = 0;
  virtual void Download() = 0;
  virtual void Restart() = 0;
};

}  // namespace Game::Framework
