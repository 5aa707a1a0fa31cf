#pragma once
// The one entry that gives the player any item: it hands the item to the store that owns
// it (skill-bubble stock, eggs, currencies, the bag) and shows the reward popup for all but
// currencies, which the resource bar animates instead.
#include "engine/core/Math.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

class ItemSystem : public Framework::MonoSingleton<ItemSystem> {
 public:
  // Throws std::out_of_range for an id missing from the item table.
  void AddItem(int itemId, int count, bool effect, eng::Vector3 position);
};

}  // namespace Game
