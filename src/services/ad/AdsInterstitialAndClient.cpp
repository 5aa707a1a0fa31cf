/*
 * Drives one interstitial unit through guarded static Java calls, and turns a load or show that
 * throws into a report raised on the calling thread.
 */
#include "services/ad/AdsInterstitialAndClient.h"

#include "services/core/JavaGuard.h"

namespace Game {

AdsInterstitialAndClient::AdsInterstitialAndClient(std::string adUnitId)
    : m_AdUnitId(std::move(adUnitId)), m_listener(std::make_shared<AdInterstitialListener>(this)) {
  // Java gets the listener before the facade has filled the slots, so filling them has to take the
  // listener's lock.
  JavaGuard::Call("createInterstitial",
                  [&] { m_AdManagerClass.CallStatic("createInterstitial", m_AdUnitId, m_listener); });
}

AdsInterstitialAndClient::~AdsInterstitialAndClient() { m_listener->SetClient(nullptr); }

bool AdsInterstitialAndClient::IsLoad() {
  return JavaGuard::Call(
      "isInterstitialLoaded", [&] { return m_AdManagerClass.CallStatic<bool>("isInterstitialLoaded", m_AdUnitId); },
      false);
}

void AdsInterstitialAndClient::Load() {
  // For a void call the guard answers false only when it threw; a load that fails after the call
  // returned is not seen here.
  if (!JavaGuard::Call("loadInterstitial", [&] { m_AdManagerClass.CallStatic("loadInterstitial", m_AdUnitId); }) &&
      OnAdFailedToLoad)
    OnAdFailedToLoad();
}

void AdsInterstitialAndClient::Show() {
  // The facade's handler only queues this close, so Show returns before the game hears of it.
  if (!JavaGuard::Call("showInterstitial", [&] { m_AdManagerClass.CallStatic("showInterstitial", m_AdUnitId); }) &&
      OnAdClosed)
    OnAdClosed();
}

}  // namespace Game
