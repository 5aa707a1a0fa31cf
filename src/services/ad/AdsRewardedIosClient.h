#pragma once
// Inert rewarded client for iOS builds, which have no advert module: always loaded, and
// refuses to load or show.
#include <stdexcept>
#include <string>

#include "services/ad/AdsRewardedClient.h"

namespace Game {

class AdsRewardedIosClient : public AdsRewardedClient {
 public:
  struct NotImplemented : std::logic_error {
    explicit NotImplemented(const std::string& what) : std::logic_error(what + " is not implemented") {}
  };

  explicit AdsRewardedIosClient(const std::string& /*adUnitId*/) {}
  bool IsLoad() override { return true; }
  void Load() override { throw NotImplemented("AdsRewardedIosClient.Load"); }
  void Show() override { throw NotImplemented("AdsRewardedIosClient.Show"); }
};

}  // namespace Game
