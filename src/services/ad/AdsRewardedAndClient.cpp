/*
 * Drives one rewarded unit through guarded static Java calls, with the unit id as the key on every
 * call after registration too.
 */
#include "services/ad/AdsRewardedAndClient.h"

#include "services/core/JavaGuard.h"

namespace Game {

AdsRewardedAndClient::AdsRewardedAndClient(std::string adUnitId)
    : m_AdUnitId(std::move(adUnitId)), m_listener(std::make_shared<AdRewardedListener>(this)) {
  JavaGuard::Call("createRewarded", [&] { m_AdManagerClass.CallStatic("createRewarded", m_AdUnitId, m_listener); });
}

// The listener is shared with Java and can outlive this client, so it must stop pointing here.
AdsRewardedAndClient::~AdsRewardedAndClient() { m_listener->SetClient(nullptr); }

bool AdsRewardedAndClient::IsLoad() {
  return JavaGuard::Call(
      "isRewardedLoaded", [&] { return m_AdManagerClass.CallStatic<bool>("isRewardedLoaded", m_AdUnitId); }, false);
}

void AdsRewardedAndClient::Load() {
  if (!JavaGuard::Call("loadRewarded", [&] { m_AdManagerClass.CallStatic("loadRewarded", m_AdUnitId); }) &&
      OnAdFailedToLoad)
    OnAdFailedToLoad();
}

void AdsRewardedAndClient::Show() {
  // Passing false withholds the reward for a video that never started, while the caller's one-time
  // close handler still runs.
  if (!JavaGuard::Call("showRewarded", [&] { m_AdManagerClass.CallStatic("showRewarded", m_AdUnitId); }) && OnAdClosed)
    OnAdClosed(false);
}

}  // namespace Game
