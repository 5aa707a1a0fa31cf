#pragma once
// What a hatch gave, for the result view: the hatched pet's instance id, or the species
// whose piece was given when the roll hit one already owned; and the egg's item.
namespace Game {

struct PetBornInfo {
  int petId = 0;   // instance id of the hatched pet, 0 for a piece
  int itemId = 0;  // the species whose piece was given
  int egeId = 0;   // the egg's item id
};

}  // namespace Game
