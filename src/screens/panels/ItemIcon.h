#pragma once
// Item icons by item id: the item table's Icon address, loaded into a sprite slot.
#include <string>

#include "framework/ui/SpriteSlot.h"

namespace Game {

class ItemIcon {
 public:
  // Throws std::out_of_range for an id missing from the item table.
  static const std::string& Address(int itemId);
  static int Type(int itemId);
  static void Load(Framework::SpriteSlot& slot, int itemId, bool hideUntilLoaded = false) {
    slot.Load(Address(itemId), hideUntilLoaded);
  }
};

}  // namespace Game
