#pragma once
// Inert rewarded client for desktops without the native part: always loaded; a showing
// closes at once with the reward (the facade still delivers it one frame later).
#include <string>

#include "services/ad/AdsRewardedClient.h"

namespace Game {

class AdsRewardedWinClient : public AdsRewardedClient {
 public:
  explicit AdsRewardedWinClient(const std::string& /*adUnitId*/) {}
  bool IsLoad() override { return true; }
  void Load() override {}
  void Show() override {
    if (OnAdClosed) OnAdClosed(true);
  }
};

}  // namespace Game
