#pragma once
// One pooled level-up effect.
#include "screens/panels/UIAnimationEffectItem.h"

namespace Game {

class LevelEffectItem : public UIAnimationEffectItem {};

}  // namespace Game
