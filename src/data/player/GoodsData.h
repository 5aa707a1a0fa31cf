/*
 * Declares the shared bag and the counters stored beside it; callers change entries through the
 * methods, or through the pointer and list handed out, and then call save().
 */
#pragma once
// The player's bag: items that are neither currencies, eggs nor skill bubbles (pieces and
// the like). Changes stay in memory until save().
#include <string>
#include <vector>

#include "data/player/GoodsItemInfo.h"
#include "data/player/RewardInfo.h"
#include "engine/core/Math.h"
#include "framework/core/Singleton.h"

namespace Game {

class GoodsData : public Framework::Singleton<GoodsData> {
 public:
  // Names the values are stored under; renaming one makes the next start read the default in place
  // of what the player had.
  static constexpr const char* KEY_GOOD_UNLOCKCOUNT = "KEY_GOOD_UNLOCKCOUNT";
  static constexpr const char* KEY_GOOD_UNLOCKADCOUNT = "KEY_GOOD_UNLOCKADCOUNT";
  static constexpr const char* KEY_GOOD_UNLOCKDIAMONDCOUNT = "KEY_GOOD_UNLOCKDIAMONDCOUNT";
  static constexpr const char* KEY_GOOD_AD_COUNT = "KEY_GOOD_AD_COUNT";
  static constexpr const char* KEY_GOODS = "KEY_GOODS";
  static constexpr const char* KEY_GOODS_NEW = "KEY_GOODS_NEW";

  GoodsData();

  // The class loads and stores these four counters but does not change them itself.
  int unlockLevelCount = 0;
  int unlockAdCount = 0;
  int unlockDiamondCount = 0;
  int adCount = 0;
  // Raised by addGoods() for an item not held before, lowered by disableHasNew().
  bool hasNew = false;

  // Valid until the bag next changes.
  GoodsItemInfo* getGoods(int id);
  // The list itself, not a copy, so edits made through it bypass the count checks of the methods.
  std::vector<GoodsItemInfo>& getGoodsList() { return _goodsList; }
  void addGoods(int id, int count, Enum::GoodsType type);
  bool tryAddGoods(int id, int count, Enum::GoodsType type);
  bool canAddGoods(int id, int count, Enum::GoodsType type) const;
  bool canReceiveRewards(const std::vector<RewardInfo>& rewards) const;
  void delGoods(int id, int count);
  void setGoods(int id, int count);
  void sort();
  int getSortIndex(Enum::GoodsType type) const;
  void disableHasNew();
  void notifyGoodsChange(int id, Enum::GoodsType type, eng::Vector3 position);
  void save() const;

 private:
  std::vector<GoodsItemInfo> _goodsList;
};

}  // namespace Game
