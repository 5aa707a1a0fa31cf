#pragma once
// The rewarded-advert facade of one ad unit, as the game's rules use it. The native services
// bridge supplies the real one through RewardedAds; tests supply a fake.
#include "engine/core/Delegate.h"

namespace Game {

class IRewardedAd {
 public:
  virtual ~IRewardedAd() = default;

  // Run on the main thread when the advert closes (true: the player earned the reward) or
  // fails to show (false). Replaced by assignment; nothing runs while it is empty.
  eng::Action<bool> OnAdClosed;

  // Both return at once; the outcome of Show arrives only through OnAdClosed.
  virtual void Load() = 0;
  // Shows a loaded advert; without one, reports false through OnAdClosed.
  virtual void Show() = 0;
};

}  // namespace Game
