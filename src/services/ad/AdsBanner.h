#pragma once
// The facade of one banner unit (no caller in the game). Its handlers log on the reporting
// thread; the public slots run on the main thread one frame later.
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "services/ad/AdsBannerClient.h"
#include "services/ad/IAdManagerMainThreadRunner.h"

namespace Game {

class AdsBanner {
 public:
  AdsBanner(const std::string& adUnitId, IAdManagerMainThreadRunner* runner);
  AdsBanner(std::unique_ptr<AdsBannerClient> client, IAdManagerMainThreadRunner* runner);
  ~AdsBanner();
  AdsBanner(const AdsBanner&) = delete;
  AdsBanner& operator=(const AdsBanner&) = delete;

  eng::Action<> OnAdLoaded;
  eng::Action<> OnAdFailedToLoad;
  eng::Action<> OnAdOpened;
  eng::Action<> OnAdClosed;
  eng::Action<> OnAdLeavingApplication;

  bool IsLoad() { return m_AdClient->IsLoad(); }
  void Load() { m_AdClient->Load(); }
  void Show() { m_AdClient->Show(); }
  void Hide() { m_AdClient->Hide(); }

 private:
  void FillSlots();
  // Logs the line here, then hands the slot's raise to the main thread.
  void Hand(const char* line, eng::Action<> AdsBanner::*slot);
  void HandleOnAdLoaded() { Hand("HandleAdLoaded event received", &AdsBanner::OnAdLoaded); }
  void HandleOnAdFailedToLoad() { Hand("HandleFailedToReceiveAd event received", &AdsBanner::OnAdFailedToLoad); }
  void HandleOnAdOpened() { Hand("HandleAdOpened event received", &AdsBanner::OnAdOpened); }
  void HandleOnAdClosed() { Hand("HandleAdClosed event received", &AdsBanner::OnAdClosed); }
  void HandleOnAdLeavingApplication() {
    Hand("HandleAdLeavingApplication event received", &AdsBanner::OnAdLeavingApplication);
  }

  IAdManagerMainThreadRunner* m_Runner;
  std::unique_ptr<AdsBannerClient> m_AdClient;
};

}  // namespace Game
