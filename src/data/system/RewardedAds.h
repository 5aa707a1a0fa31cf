#pragma once
// Where the rules find the rewarded-advert facade of an ad unit. The native services bridge
// installs its provider at start-up; until then there is no advert and a caller is told so.
#include <functional>
#include <string>

#include "data/system/IRewardedAd.h"

namespace Game {

class RewardedAds {
 public:
  // Returns the facade of the unit (the provider keeps it; the same one for the same id).
  using Provider = std::function<IRewardedAd*(const std::string& adUnitId)>;

  // An empty provider removes the installed one.
  static void SetProvider(Provider provider);
  // Null, with a warning, while no provider is installed or it has no such unit.
  static IRewardedAd* Get(const std::string& adUnitId);
};

}  // namespace Game
