#pragma once
// One pooled awakening burst, tinted by the new quality.
#include "screens/panels/UIAnimationEffectItem.h"

namespace Game {

class AwakeEffectItem : public UIAnimationEffectItem {};

}  // namespace Game
