#pragma once
// Today's purchases of one exchange offer.
#include "data/player/StoredList.h"

namespace Game {

struct ShopExchangeInfo {
  int id = 0;  // row of the exchange table
  int count = 0;
};

GAME_STORED_RECORD(ShopExchangeInfo, id, count)

}  // namespace Game
