#pragma once
// The ids of the game's functions that can be unlocked.
#include <cstdint>

namespace Game::Config {

enum class FuncId : int32_t {
  Weapon = 700000,
  Ninja = 700001,
  Shop = 700002,
  Troops = 700003,
  Bag = 700004,
  Sign = 700005,
  Mission = 700006,
  Task = 700007,
  Event = 700008,
  User = 700009,
  Village = 700010,
  ShopDiamond = 700011,
  Mail = 700012,
};

}  // namespace Game::Config
