#pragma once
// Plays one-shot level-up effects at given places, tinted by pet quality: each effect is a
// pooled clone of the child "EffectLevel" that goes back to the pool when its clip ends.
#include "screens/hall/LevelEffectItem.h"
#include "screens/panels/QualityEffectHandler.h"

namespace Game {

class LevelEffectHandler : public QualityEffectHandler<LevelEffectItem> {
 public:
  LevelEffectHandler() : QualityEffectHandler("EffectLevel") {}
};

}  // namespace Game
