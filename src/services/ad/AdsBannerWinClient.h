#pragma once
// Inert banner client for desktops: always loaded, shows and hides nothing.
#include <string>

#include "services/ad/AdsBannerClient.h"

namespace Game {

class AdsBannerWinClient : public AdsBannerClient {
 public:
  explicit AdsBannerWinClient(const std::string& /*adUnitId*/) {}
  bool IsLoad() override { return true; }
  void Load() override {}
  void Show() override {}
  void Hide() override {}
};

}  // namespace Game
