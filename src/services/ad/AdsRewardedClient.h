#pragma once
// The client behind a rewarded-advert facade: talks to one platform and reports through
// its slots, possibly from a native thread.
#include <mutex>

#include "engine/core/Delegate.h"

namespace Game {

class AdsRewardedClient {
 public:
  virtual ~AdsRewardedClient() = default;

  eng::Action<> OnAdLoaded;
  eng::Action<> OnAdFailedToLoad;
  eng::Action<> OnAdOpened;
  eng::Action<bool> OnAdClosed;  // whether the reward was earned

  // Each returns at once; outcomes arrive through the slots above.
  virtual bool IsLoad() = 0;
  virtual void Load() = 0;
  virtual void Show() = 0;

  // Held while the facade fills the slots, so a report from a native thread never reads a
  // half-written slot.
  virtual std::unique_lock<std::mutex> LockReports() { return std::unique_lock(m_slotMutex); }

 private:
  std::mutex m_slotMutex;
};

}  // namespace Game
