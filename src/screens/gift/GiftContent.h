#pragma once
// What opening a gift box gives, from its content group: every listed item once, or for a
// random group RandomCount weighted draws with replacement over its items.
#include <optional>
#include <vector>

#include "data/config/ItemGroupConfigItem.h"
#include "data/player/RewardInfo.h"

namespace Game {

class GiftContent {
 public:
  // None, with a warning, for a group that cannot be paid as written: lists of different
  // lengths, a random group whose weights are negative or sum to 0, or that draws nothing.
  // The caller keeps the box then.
  static std::optional<std::vector<RewardInfo>> Draw(const cfg::ItemGroupConfigItem& group);
};

}  // namespace Game
