#pragma once
// The Java interface proxy through which the native advert module reports on one rewarded
// unit. It keeps the reward flag of the current showing and forwards each report to its
// client's slot on the reporting thread.
#include <mutex>

#include "engine/native/JavaProxy.h"

namespace Game {

class AdsRewardedClient;

class AdRewardedListener : public eng::JavaProxy {
 public:
  static constexpr const char* IListenerClassName = "com.orlenwick.ad.IAdRewardedListener";

  explicit AdRewardedListener(AdsRewardedClient* client);

  // Replaces the client; null detaches it (reports are then dropped). Waits for a report
  // in progress, so a detached client is never called again.
  void SetClient(AdsRewardedClient* client);
  std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_mutex); }

 private:
  std::mutex m_mutex;
  AdsRewardedClient* m_Client;
  bool m_Reward = false;
};

}  // namespace Game
