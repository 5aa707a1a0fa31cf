#pragma once
// The resource bar's set on the skill-bubble screens: energy, coin, diamond.
#include <vector>

#include "data/config/ItemId.h"

namespace Game::SkillResIds {

inline const std::vector<int> kBar = {static_cast<int>(Enum::ItemId::Energy), static_cast<int>(Enum::ItemId::Coin),
                                      static_cast<int>(Enum::ItemId::Diamond)};

}  // namespace Game::SkillResIds
