#pragma once
// Inert banner client for iOS builds, which have no advert module: always loaded, and
// refuses to load or show.
#include <stdexcept>
#include <string>

#include "services/ad/AdsBannerClient.h"

namespace Game {

class AdsBannerIosClient : public AdsBannerClient {
 public:
  struct NotImplemented : std::logic_error {
    explicit NotImplemented(const std::string& what) : std::logic_error(what + " is not implemented") {}
  };

  explicit AdsBannerIosClient(const std::string& /*adUnitId*/) {}
  bool IsLoad() override { return true; }
  void Load() override { throw NotImplemented("AdsBannerIosClient.Load"); }
  void Show() override { throw NotImplemented("AdsBannerIosClient.Show"); }
  void Hide() override { throw NotImplemented("AdsBannerIosClient.Hide"); }
};

}  // namespace Game
