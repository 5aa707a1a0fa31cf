#pragma once
// The Android client of one interstitial unit: static calls on the native advert manager class.
#include <memory>
#include <string>

#include "engine/native/JavaClass.h"
#include "services/ad/AdInterstitialListener.h"
#include "services/ad/AdsInterstitialClient.h"

namespace Game {

class AdsInterstitialAndClient : public AdsInterstitialClient {
 public:
  static constexpr const char* AdManagerClassName = "com.orlenwick.ad.AdManager";

  // Registers the unit with the native side (createInterstitial).
  explicit AdsInterstitialAndClient(std::string adUnitId);
  ~AdsInterstitialAndClient() override;

  // A failed Java call answers not loaded; a failed load reports a failed load, a failed
  // show a close, so the caller goes on.
  bool IsLoad() override;
  void Load() override;
  void Show() override;
  std::unique_lock<std::mutex> LockReports() override { return m_listener->Lock(); }

 private:
  std::string m_AdUnitId;
  eng::JavaClass m_AdManagerClass{AdManagerClassName};
  std::shared_ptr<AdInterstitialListener> m_listener;
};

}  // namespace Game
