#pragma once
// Table rows the pet screens read, looked up without throwing: a row the tables lack is
// logged as an error and answered with null, so a handler can stop before it changes or
// saves anything.
#include "data/config/ItemConfigItem.h"
#include "data/config/PetConfigItem.h"
#include "data/config/PetLevelConfigItem.h"
#include "data/config/PetQualityLevelConfigItem.h"
#include "data/config/PetSkillConfigItem.h"
#include "data/player/PetInfo.h"

namespace Game {

class PetRows {
 public:
  static constexpr int kTypeCount = 5;

  static const cfg::PetConfigItem* Pet(int id);
  static const cfg::PetLevelConfigItem* Level(int level);
  static const cfg::PetQualityLevelConfigItem* Quality(int qualityLevel);
  static const cfg::PetSkillConfigItem* Skill(int id);
  static const cfg::ItemConfigItem* Item(int id);
  // The next quality step, or null without a log: the last step has none.
  static const cfg::PetQualityLevelConfigItem* NextQuality(int qualityLevel);
  // The pet row when its type is a fight slot's (1 to 5), else null with an error.
  static const cfg::PetConfigItem* TypedPet(int id);
  // A hatched pet whose own rows (species, level, quality step, skill) all exist.
  static bool Complete(const PetInfo& pet);
};

}  // namespace Game
