/*
 * Binds the interstitial reports, clicks included, to the client's slots through one shared
 * handler maker. A report with no client or an empty slot is dropped, and Java gets an empty value
 * back either way.
 */
#include "services/ad/AdInterstitialListener.h"

#include "services/ad/AdsInterstitialClient.h"

namespace Game {

AdInterstitialListener::AdInterstitialListener(AdsInterstitialClient* client)
    : eng::JavaProxy(IListenerClassName), m_Client(client) {
  auto forward = [this](eng::Action<> AdsInterstitialClient::*slot) {
    return [this, slot](const eng::JavaArgs&) {
      std::lock_guard lock(m_mutex);
      if (m_Client && m_Client->*slot) (m_Client->*slot)();
      return eng::JavaValue{};
    };
  };
  Bind("onAdLoaded", forward(&AdsInterstitialClient::OnAdLoaded));
  Bind("onAdFailedToLoad", forward(&AdsInterstitialClient::OnAdFailedToLoad));
  Bind("onAdClicked", forward(&AdsInterstitialClient::OnAdClicked));
  Bind("onAdLeftApplication", forward(&AdsInterstitialClient::OnAdLeavingApplication));
  Bind("onAdOpened", forward(&AdsInterstitialClient::OnAdOpened));
  Bind("onAdClosed", forward(&AdsInterstitialClient::OnAdClosed));
}

// The mutex is not recursive, so a slot must not call this on the reporting thread: the handler
// already holds the lock.
void AdInterstitialListener::SetClient(AdsInterstitialClient* client) {
  std::lock_guard lock(m_mutex);
  m_Client = client;
}

}  // namespace Game
