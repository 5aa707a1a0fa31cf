/*
 * Forwards rewarded reports and joins two of them into one answer: the reward arrives separately
 * and is handed over with the close. Opened, earned, closed gives OnAdClosed(true); opened, closed
 * gives OnAdClosed(false).
 */
#include "services/ad/AdRewardedListener.h"

#include "services/ad/AdsRewardedClient.h"

namespace Game {

AdRewardedListener::AdRewardedListener(AdsRewardedClient* client)
    : eng::JavaProxy(IListenerClassName), m_Client(client) {
  auto report = [this](auto&& fn) {
    return [this, fn](const eng::JavaArgs&) {
      std::lock_guard lock(m_mutex);
      if (m_Client) fn(*m_Client);
      return eng::JavaValue{};
    };
  };
  Bind("onRewardedAdLoaded", report([](AdsRewardedClient& c) {
         if (c.OnAdLoaded) c.OnAdLoaded();
       }));
  // The error code belongs to the ad network and is not passed on.
  Bind("onRewardedAdFailedToLoad", report([](AdsRewardedClient& c) {
         if (c.OnAdFailedToLoad) c.OnAdFailedToLoad();
       }));
  // A failed showing ends like a close without reward, so code waiting for OnAdClosed still gets
  // its answer.
  Bind("onRewardedAdFailedToShow", report([](AdsRewardedClient& c) {
         if (c.OnAdClosed) c.OnAdClosed(false);
       }));
  // Only remembered here; the client hears of it at the close.
  Bind("onUserEarnedReward", report([this](AdsRewardedClient&) { m_Reward = true; }));
  Bind("onRewardedAdOpened", report([this](AdsRewardedClient& c) {
         // A reward left from a showing that never reported its close must not count for this one.
         m_Reward = false;
         if (c.OnAdOpened) c.OnAdOpened();
       }));
  // Read and cleared: a duplicate close never reports a second reward.
  Bind("onRewardedAdClosed", report([this](AdsRewardedClient& c) {
         bool reward = m_Reward;
         m_Reward = false;
         if (c.OnAdClosed) c.OnAdClosed(reward);
       }));
}

void AdRewardedListener::SetClient(AdsRewardedClient* client) {
  std::lock_guard lock(m_mutex);
  m_Client = client;
}

}  // namespace Game
