/*
 * Turns the Java side's banner reports into calls of the client's slots. The constructor ties each
 * Java method name to a handler, and handlers and SetClient take the same mutex, so the client
 * cannot be swapped during a report.
 */
#include "services/ad/AdBannerListener.h"

#include "services/ad/AdsBannerClient.h"

namespace Game {

AdBannerListener::AdBannerListener(AdsBannerClient* client) : eng::JavaProxy(IListenerClassName), m_Client(client) {
  // Keeps a pointer to the member, not the slot's content, so slots filled after construction are
  // still found.
  auto forward = [this](eng::Action<> AdsBannerClient::*slot) {
    return [this, slot](const eng::JavaArgs&) {
      std::lock_guard lock(m_mutex);
      if (m_Client && m_Client->*slot) (m_Client->*slot)();
      return eng::JavaValue{};
    };
  };
  Bind("onAdLoaded", forward(&AdsBannerClient::OnAdLoaded));
  Bind("onAdFailedToLoad", forward(&AdsBannerClient::OnAdFailedToLoad));
  Bind("onAdLeftApplication", forward(&AdsBannerClient::OnAdLeavingApplication));
  Bind("onAdOpened", forward(&AdsBannerClient::OnAdOpened));
  Bind("onAdClosed", forward(&AdsBannerClient::OnAdClosed));
  // Clicks reach no caller.
}

void AdBannerListener::SetClient(AdsBannerClient* client) {
  std::lock_guard lock(m_mutex);
  m_Client = client;
}

}  // namespace Game
