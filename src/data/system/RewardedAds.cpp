/*
 * Keeps one provider in a function-local static, which exists from first use, and asks it again on
 * each Get instead of caching the advert.
 */
#include "data/system/RewardedAds.h"

#include "engine/core/Log.h"

namespace Game {

namespace {
RewardedAds::Provider& Installed() {
  static RewardedAds::Provider provider;
  return provider;
}
}  // namespace

void RewardedAds::SetProvider(Provider provider) { Installed() = std::move(provider); }

IRewardedAd* RewardedAds::Get(const std::string& adUnitId) {
  IRewardedAd* ad = Installed() ? Installed()(adUnitId) : nullptr;
  if (!ad) eng::Log::Warning("no rewarded advert for ad unit '" + adUnitId + "'");
  return ad;
}

}  // namespace Game
