#pragma once
// The Java interface proxy through which the native advert module reports on one
// interstitial unit; it forwards each report to its client's slot on the reporting thread.
#include <mutex>

#include "engine/native/JavaProxy.h"

namespace Game {

class AdsInterstitialClient;

class AdInterstitialListener : public eng::JavaProxy {
 public:
  static constexpr const char* IListenerClassName = "com.orlenwick.ad.IAdInterstitialListener";

  explicit AdInterstitialListener(AdsInterstitialClient* client);

  // Replaces the client; null detaches it. Waits for a report in progress.
  void SetClient(AdsInterstitialClient* client);
  std::unique_lock<std::mutex> Lock() { return std::unique_lock(m_mutex); }

 private:
  std::mutex m_mutex;
  AdsInterstitialClient* m_Client;
};

}  // namespace Game
