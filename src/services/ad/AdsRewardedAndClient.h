#pragma once
// The Android client of one rewarded unit: static calls on the native advert manager class.
#include <memory>
#include <string>

#include "engine/native/JavaClass.h"
#include "services/ad/AdRewardedListener.h"
#include "services/ad/AdsRewardedClient.h"

namespace Game {

class AdsRewardedAndClient : public AdsRewardedClient {
 public:
  static constexpr const char* AdManagerClassName = "com.orlenwick.ad.AdManager";

  // Registers the unit with the native side (createRewarded) with a listener bound here.
  explicit AdsRewardedAndClient(std::string adUnitId);
  ~AdsRewardedAndClient() override;

  // A failed Java call answers not loaded; a failed load reports a failed load, and a
  // failed show a close without reward, both through the slots like the native side would.
  bool IsLoad() override;
  void Load() override;
  void Show() override;
  std::unique_lock<std::mutex> LockReports() override { return m_listener->Lock(); }

 private:
  std::string m_AdUnitId;
  eng::JavaClass m_AdManagerClass{AdManagerClassName};
  std::shared_ptr<AdRewardedListener> m_listener;
};

}  // namespace Game
