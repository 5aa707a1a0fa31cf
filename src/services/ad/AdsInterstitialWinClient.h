#pragma once
// Inert interstitial client for desktops: always loaded; a showing closes at once.
#include <string>

#include "services/ad/AdsInterstitialClient.h"

namespace Game {

class AdsInterstitialWinClient : public AdsInterstitialClient {
 public:
  explicit AdsInterstitialWinClient(const std::string& /*adUnitId*/) {}
  bool IsLoad() override { return true; }
  void Load() override {}
  void Show() override {
    if (OnAdClosed) OnAdClosed();
  }
};

}  // namespace Game
