#pragma once
// The shop tab's entry to the sale page.
#include "screens/shop/ShopItem.h"

namespace Game {

class ShopSaleBtnItem : public ShopItem {};

}  // namespace Game
