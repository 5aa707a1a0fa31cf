#pragma once
// Inert interstitial client for iOS builds, which have no advert module: always loaded, and
// refuses to load or show.
#include <stdexcept>
#include <string>

#include "services/ad/AdsInterstitialClient.h"

namespace Game {

class AdsInterstitialIosClient : public AdsInterstitialClient {
 public:
  struct NotImplemented : std::logic_error {
    explicit NotImplemented(const std::string& what) : std::logic_error(what + " is not implemented") {}
  };

  explicit AdsInterstitialIosClient(const std::string& /*adUnitId*/) {}
  bool IsLoad() override { return true; }
  void Load() override { throw NotImplemented("AdsInterstitialIosClient.Load"); }
  void Show() override { throw NotImplemented("AdsInterstitialIosClient.Show"); }
};

}  // namespace Game
