#include "services/ad/AdsRewarded.h"

#include "engine/core/Log.h"
#include "services/ad/AdsRewardedAndClient.h"

namespace Game {

AdsRewarded::AdsRewarded(const std::string& adUnitId, IAdManagerMainThreadRunner* runner)
    : AdsRewarded(std::make_unique<AdsRewardedAndClient>(adUnitId), runner) {}

AdsRewarded::AdsRewarded(std::unique_ptr<AdsRewardedClient> client, IAdManagerMainThreadRunner* runner)
    : m_Runner(runner), m_AdClient(std::move(client)) {
  FillSlots();
}

AdsRewarded::~AdsRewarded() {
  // First: detaches the client from the native side, waiting for a report in progress.
  m_AdClient.reset();
}

void AdsRewarded::FillSlots() {
  auto lock = m_AdClient->LockReports();
  m_AdClient->OnAdClosed = ENG_METHOD(this, HandleOnAdClosed);
  m_AdClient->OnAdLoaded = ENG_METHOD(this, HandleOnAdLoaded);
  m_AdClient->OnAdOpened = ENG_METHOD(this, HandleOnAdOpened);
  m_AdClient->OnAdFailedToLoad = ENG_METHOD(this, HandleOnAdFailedToLoad);
}

void AdsRewarded::HandleOnAdLoaded() { m_Runner->RunOnMain(ENG_METHOD(this, RaiseLoaded)); }
void AdsRewarded::HandleOnAdFailedToLoad() { m_Runner->RunOnMain(ENG_METHOD(this, RaiseFailedToLoad)); }
void AdsRewarded::HandleOnAdOpened() { m_Runner->RunOnMain(ENG_METHOD(this, RaiseOpened)); }
void AdsRewarded::HandleOnAdClosed(bool reward) {
  m_Runner->RunOnMain(eng::Action<>([this, reward] { RaiseClosed(reward); }, "HandleOnAdClosed"));
}

void AdsRewarded::RaiseLoaded() {
  eng::Log::Info("HandleAdLoaded event received");
  OnAdLoaded.Invoke();
}

void AdsRewarded::RaiseFailedToLoad() {
  eng::Log::Info("HandleFailedToReceiveAd event received");
  OnAdFailedToLoad.Invoke();
}

void AdsRewarded::RaiseOpened() {
  eng::Log::Info("HandleAdOpened event received");
  OnAdOpened.Invoke();
}

void AdsRewarded::RaiseClosed(bool reward) {
  eng::Log::Info("HandleAdClosed event received");
  // Taken before it runs: a duplicate close, or a handler that assigns the slot again for
  // its next showing, never makes it run twice for one showing.
  eng::Action<bool> handler = std::move(OnAdClosed);
  OnAdClosed = nullptr;
  if (handler) handler(reward);
}

}  // namespace Game
