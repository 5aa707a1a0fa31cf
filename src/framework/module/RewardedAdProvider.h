#pragma once
// Hands the rules (RewardedAds) the advert facades of the native services bridge.
namespace Game {

class RewardedAdProvider {
 public:
  static void Install();
};

}  // namespace Game
