#pragma once
// A pet-book reward taken: the pet-table row it was for.
#include "data/player/StoredList.h"

namespace Game {

struct PetBookInfo {
  int id = 0;
};

GAME_STORED_RECORD(PetBookInfo, id)

}  // namespace Game
