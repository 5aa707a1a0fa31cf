#pragma once
// Inert advert-module client for desktops.
#include <string>

#include "services/ad/AdManagerClient.h"

namespace Game {

class AdManagerWinClient : public AdManagerClient {
 public:
  void AddTestDevice(const std::string& /*deviceId*/) override {}
};

}  // namespace Game
