#pragma once
// The facade of one rewarded-video unit. Native reports reach its public slots on the main
// thread one frame after they arrive; no slot ever runs inside Load() or Show().
//
// Callers assign OnAdClosed whole right before Show(); the facade takes that handler when
// the close is delivered, so it runs at most once per showing (a duplicate close finds the
// slot empty). OnAdLoaded and OnAdFailedToLoad are multicast and keep their handlers until
// their owners remove them. The facade never reloads by itself.
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "services/ad/AdsRewardedClient.h"
#include "services/ad/IAdManagerMainThreadRunner.h"

namespace Game {

class AdsRewarded {
 public:
  // Builds the Android client of the unit.
  AdsRewarded(const std::string& adUnitId, IAdManagerMainThreadRunner* runner);
  // Over a given client (the inert ones).
  AdsRewarded(std::unique_ptr<AdsRewardedClient> client, IAdManagerMainThreadRunner* runner);
  ~AdsRewarded();
  AdsRewarded(const AdsRewarded&) = delete;
  AdsRewarded& operator=(const AdsRewarded&) = delete;

  eng::Event<> OnAdLoaded;
  eng::Event<> OnAdFailedToLoad;
  eng::Event<> OnAdOpened;
  eng::Action<bool> OnAdClosed;  // true when the player earned the reward

  bool IsLoad() { return m_AdClient->IsLoad(); }
  void Load() { m_AdClient->Load(); }
  void Show() { m_AdClient->Show(); }

 private:
  void FillSlots();
  // On the reporting thread: each only hands a step to the runner.
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad();
  void HandleOnAdOpened();
  void HandleOnAdClosed(bool reward);
  // On the main thread.
  void RaiseLoaded();
  void RaiseFailedToLoad();
  void RaiseOpened();
  void RaiseClosed(bool reward);

  IAdManagerMainThreadRunner* m_Runner;
  std::unique_ptr<AdsRewardedClient> m_AdClient;
};

}  // namespace Game
