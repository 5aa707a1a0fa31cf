/*
 * Moves client reports to the main thread and tracks whether a showing is still open. A report
 * enters a Handle method on whatever thread the client uses, goes to the runner, and the matching
 * Raise method later logs it and calls the public slot. Show raises a flag and sets a deadline;
 * the delivered close or an overdue Tick, whichever comes first, lowers the flag through
 * EndShowing.
 */
#include "services/ad/AdsInterstitial.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/ad/AdsInterstitialAndClient.h"

namespace Game {

AdsInterstitial::AdsInterstitial(const std::string& adUnitId, IAdManagerMainThreadRunner* runner)
    : AdsInterstitial(std::make_unique<AdsInterstitialAndClient>(adUnitId), runner) {}

AdsInterstitial::AdsInterstitial(std::unique_ptr<AdsInterstitialClient> client, IAdManagerMainThreadRunner* runner)
    : m_Runner(runner), m_AdClient(std::move(client)) {
  FillSlots();
}

// Drops the client before any member is destroyed, so a report arriving until then still finds the
// facade whole.
AdsInterstitial::~AdsInterstitial() { m_AdClient.reset(); }

void AdsInterstitial::FillSlots() {
  auto lock = m_AdClient->LockReports();
  m_AdClient->OnAdClosed = ENG_METHOD(this, HandleOnAdClosed);
  m_AdClient->OnAdLoaded = ENG_METHOD(this, HandleOnAdLoaded);
  m_AdClient->OnAdOpened = ENG_METHOD(this, HandleOnAdOpened);
  m_AdClient->OnAdLeavingApplication = ENG_METHOD(this, HandleOnAdLeavingApplication);
  m_AdClient->OnAdFailedToLoad = ENG_METHOD(this, HandleOnAdFailedToLoad);
}

void AdsInterstitial::Show() {
  // Set before the client call: if that call throws, as the iOS client's does, Tick can still end
  // the showing at the deadline.
  m_showing = true;
  // With the default of 90, a Show at time 100 sets 190, and the first Tick at 190 or later ends
  // it. Changing closeTimeout during a showing alters the warning text but not this deadline.
  m_deadline = eng::Time::unscaledTimeAsDouble() + closeTimeout;
  m_AdClient->Show();
}

void AdsInterstitial::Tick(double unscaledTime) {
  if (!m_showing || unscaledTime < m_deadline) return;
  eng::Log::Warning(eng::Format("interstitial reported no close within {0} s; the game goes on", closeTimeout));
  EndShowing();
}

void AdsInterstitial::HandleOnAdLoaded() { m_Runner->RunOnMain(ENG_METHOD(this, RaiseLoaded)); }
void AdsInterstitial::HandleOnAdFailedToLoad() { m_Runner->RunOnMain(ENG_METHOD(this, RaiseFailedToLoad)); }
void AdsInterstitial::HandleOnAdOpened() { m_Runner->RunOnMain(ENG_METHOD(this, RaiseOpened)); }
void AdsInterstitial::HandleOnAdClosed() { m_Runner->RunOnMain(ENG_METHOD(this, RaiseClosed)); }

void AdsInterstitial::RaiseLoaded() {
  eng::Log::Info("HandleAdLoaded event received");
  if (OnAdLoaded) OnAdLoaded();
}

void AdsInterstitial::RaiseFailedToLoad() {
  eng::Log::Info("HandleFailedToReceiveAd event received");
  if (OnAdFailedToLoad) OnAdFailedToLoad();
}

void AdsInterstitial::RaiseOpened() {
  eng::Log::Info("HandleAdOpened event received");
  if (OnAdOpened) OnAdOpened();
}

void AdsInterstitial::RaiseClosed() {
  eng::Log::Info("HandleAdClosed event received");
  if (m_showing) EndShowing();
}

void AdsInterstitial::EndShowing() {
  // Lowered before the slot runs, so a handler may call Show again from inside OnAdClosed without
  // its new showing being wiped.
  m_showing = false;
  if (OnAdClosed) OnAdClosed();
}

}  // namespace Game
