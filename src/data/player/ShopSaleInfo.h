#pragma once
// One row of the sale page for the current half day.
#include "data/player/StoredList.h"

namespace Game {

struct ShopSaleInfo {
  int id = 0;       // row of the shop table
  int buyItem = 0;  // drawn from the row's candidates at each re-roll
  int count = 0;    // purchases since the last re-roll
  bool sale = false;
};

GAME_STORED_RECORD(ShopSaleInfo, id, buyItem, count, sale)

}  // namespace Game
