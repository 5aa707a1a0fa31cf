#pragma once
// One line of a reward list (mails, the reward popup).
#include "data/player/GoodsType.h"
#include "data/player/RewardType.h"
#include "data/player/StoredList.h"

namespace Game {

struct RewardInfo {
  Enum::RewardType type = Enum::RewardType::None;
  int id = 0;  // item id
  Enum::GoodsType goodsType = Enum::GoodsType::Normal;
  int count = 0;
};

GAME_STORED_RECORD(RewardInfo, type, id, goodsType, count)

}  // namespace Game
