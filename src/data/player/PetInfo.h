#pragma once
// One pet or one egg (level 0). Screens change the fields directly and then save the pets.
#include <cstdint>

#include "data/player/StoredList.h"

namespace Game {

struct PetInfo {
  int id = 0;      // instance id, unique among all pets and eggs ever made
  int baseId = 0;  // pet: its pet-table row; egg: the egg item (0 for a random egg)
  int level = 0;   // 0 = egg
  int energy = 0;
  int64_t energyTime = 0;  // start of the running energy period
  int quality = 0;
  int qualityLevel = 0;
  int64_t createTime = 0;  // the hatch countdown runs from it
  int64_t speedUpTime = 0;

  bool IsEge() const { return level == 0; }
  bool IsRandomEge() const { return baseId == 0; }
};

GAME_STORED_RECORD(PetInfo, id, baseId, level, energy, energyTime, quality, qualityLevel, createTime, speedUpTime)

}  // namespace Game
