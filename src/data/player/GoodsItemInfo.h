#pragma once
// One entry of the player's bag of goods.
#include "data/player/GoodsType.h"
#include "data/player/StoredList.h"

namespace Game {

struct GoodsItemInfo {
  int id = 0;  // item id
  Enum::GoodsType type = Enum::GoodsType::Normal;
  int count = 0;  // above 0 while in the bag
};

GAME_STORED_RECORD(GoodsItemInfo, id, type, count)

}  // namespace Game
