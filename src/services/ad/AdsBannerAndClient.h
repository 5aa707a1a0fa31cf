#pragma once
// The Android client of one banner unit: static calls on the native advert manager class.
#include <memory>
#include <string>

#include "engine/native/JavaClass.h"
#include "services/ad/AdBannerListener.h"
#include "services/ad/AdsBannerClient.h"

namespace Game {

class AdsBannerAndClient : public AdsBannerClient {
 public:
  static constexpr const char* AdManagerClassName = "com.orlenwick.ad.AdManager";

  // Registers the unit with the native side (createBanner, a standard banner at the bottom).
  explicit AdsBannerAndClient(std::string adUnitId);
  ~AdsBannerAndClient() override;

  // A failed Java call answers not loaded and otherwise does nothing.
  bool IsLoad() override;
  void Load() override;
  void Show() override;
  void Hide() override;
  std::unique_lock<std::mutex> LockReports() override { return m_listener->Lock(); }

 private:
  void CallUnit(const char* method);

  std::string m_AdUnitId;
  eng::JavaClass m_AdManagerClass{AdManagerClassName};
  std::shared_ptr<AdBannerListener> m_listener;
};

}  // namespace Game
