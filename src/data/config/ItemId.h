#pragma once
// The item ids the code names; each one is a row of the item table.
#include <cstdint>

namespace Game::Enum {

enum class ItemId : int32_t {
  Coin = 100000,
  Life = 100001,
  Diamond = 100002,
  Food = 100003,
  Time = 100004,
  DiamondPiece = 100005,
  Ad = 100006,
  Energy = 100007,
  SmallFood = 100008,
  AdTicket = 100009,
  FoodPiece = 150004,
  LightningBubble = 200001,
  FireBubble = 200002,
  RainbowBubble = 200003,
  SmallGift = 400001,
  NormalGift = 400002,
  GradeGift = 400003,
  PerfectGift = 400004,
};

}  // namespace Game::Enum
