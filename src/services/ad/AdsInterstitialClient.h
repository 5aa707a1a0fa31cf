#pragma once
// The client behind an interstitial facade: talks to one platform and reports through its
// slots, possibly from a native thread.
#include <mutex>

#include "engine/core/Delegate.h"

namespace Game {

class AdsInterstitialClient {
 public:
  virtual ~AdsInterstitialClient() = default;

  eng::Action<> OnAdLoaded;
  eng::Action<> OnAdFailedToLoad;
  eng::Action<> OnAdOpened;
  eng::Action<> OnAdClosed;
  eng::Action<> OnAdLeavingApplication;
  eng::Action<> OnAdClicked;

  // Each returns at once; outcomes arrive through the slots above.
  virtual bool IsLoad() = 0;
  virtual void Load() = 0;
  virtual void Show() = 0;

  // Held while the facade fills the slots (see AdsRewardedClient).
  virtual std::unique_lock<std::mutex> LockReports() { return std::unique_lock(m_slotMutex); }

 private:
  std::mutex m_slotMutex;
};

}  // namespace Game
