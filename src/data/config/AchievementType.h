#pragma once
// What the progress of an achievement chain counts.
#include <cstdint>

namespace Game::Enum {

enum class AchievementType : int32_t {
  PetBorn = 1,
  PetLevel = 2,
  PetQuality = 3,
  Level = 4,
  Skill = 5,
  GradeGift = 6,
  PerfectGift = 7,
  Share = 8,
  Online = 9,
  PetCount = 10,
  AchievementCount = 11,
  BuyCount = 12,
};

}  // namespace Game::Enum
