#pragma once
// The facade of one interstitial unit. Native reports reach its public slots on the main
// thread one frame after they arrive; no slot runs inside Load() or Show().
//
// Each Show() ends exactly once with OnAdClosed: when the native side reports the close,
// when the show call fails, or when no close arrives within closeTimeout seconds (unscaled
// time), so the caller always goes on. A close that arrives after its showing has ended is
// dropped after its log line.
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "services/ad/AdsInterstitialClient.h"
#include "services/ad/IAdManagerMainThreadRunner.h"

namespace Game {

class AdsInterstitial {
 public:
  static constexpr double kCloseTimeout = 90;

  AdsInterstitial(const std::string& adUnitId, IAdManagerMainThreadRunner* runner);
  AdsInterstitial(std::unique_ptr<AdsInterstitialClient> client, IAdManagerMainThreadRunner* runner);
  ~AdsInterstitial();
  AdsInterstitial(const AdsInterstitial&) = delete;
  AdsInterstitial& operator=(const AdsInterstitial&) = delete;

  eng::Action<> OnAdLoaded;
  eng::Action<> OnAdFailedToLoad;
  eng::Action<> OnAdOpened;
  eng::Action<> OnAdClosed;
  eng::Action<> OnAdLeavingApplication;  // never raised: no caller uses it
  double closeTimeout = kCloseTimeout;

  bool IsLoad() { return m_AdClient->IsLoad(); }
  void Load() { m_AdClient->Load(); }
  void Show();
  bool isShowing() const { return m_showing; }

  // Main thread, once a frame (the advert manager calls it): ends a showing that is overdue.
  void Tick(double unscaledTime);

 private:
  void FillSlots();
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad();
  void HandleOnAdOpened();
  void HandleOnAdClosed();
  void HandleOnAdLeavingApplication() {}
  void RaiseLoaded();
  void RaiseFailedToLoad();
  void RaiseOpened();
  void RaiseClosed();
  void EndShowing();

  IAdManagerMainThreadRunner* m_Runner;
  std::unique_ptr<AdsInterstitialClient> m_AdClient;
  bool m_showing = false;
  double m_deadline = 0;
};

}  // namespace Game
