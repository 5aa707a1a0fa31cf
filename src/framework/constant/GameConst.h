#pragma once
// The game's fixed numbers (minutes unless stated).

namespace Game::Framework {

struct GameConst {
  static constexpr int CostLife = 5;  // lives charged for the first shot of a level
  static constexpr int LIFE_INTERVAL = 5;
  static constexpr int LIFE_LIMIT = 30;
  static constexpr int LevelCount = 280;
  static constexpr int CostEnergy = 1;
  static constexpr int PetEnergyRecoverInterval = 30;
  static constexpr int PetEnergyRecoverCost = 30;
  static constexpr int BornTime = 15;
  static constexpr int BornBlueStoneCost = 200;
  static constexpr int BornSpeedUpDiamondInterval = 30;
  static constexpr int BornSpeedUpDiamondCount = 10;
  static constexpr int BornSpeedUpAdInterval = 60;
  static constexpr int BornSpeedUpAdCount = 1;
  static constexpr float ShopSaleDiscount = 0.7f;  // sale price: cost times this, rounded up
  static constexpr int LIMITED_PRODUCT_TIME = 24;
  static constexpr int SHOP_VIDEO_INTERVAL = 60;
  static constexpr int GIFT_INTERVAL = 5;
  static constexpr int REWARD_STAR_COUNT = 20;
  static constexpr int BANNER_AD_LEVEL = 15;
  static constexpr int INTERSTITIAL_AD_LEVEL = 15;  // no interstitial below this level
  static constexpr int INTERSTITIAL_AD_INTERVAL = 10;
};

}  // namespace Game::Framework
