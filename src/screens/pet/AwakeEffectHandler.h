#pragma once
// The burst on the dot of the step an awakening reached: pooled clones of "EffectAwake"
// that go back to the pool when their clip raises "end".
#include "screens/panels/QualityEffectHandler.h"
#include "screens/pet/AwakeEffectItem.h"

namespace Game {

class AwakeEffectHandler : public QualityEffectHandler<AwakeEffectItem> {
 public:
  AwakeEffectHandler() : QualityEffectHandler("EffectAwake") {}
};

}  // namespace Game
