#pragma once
// Plays one-shot level-up effects at given places, tinted by pet quality: each effect is a
// pooled clone of the child "EffectLevel" that goes back to the pool when its clip ends.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "framework/pool/TfObject.h"
#include "framework/pool/TfObjectPool.h"
#include "screens/hall/LevelEffectItem.h"

namespace Game {

class LevelEffectHandler : public Framework::TfObject {
 public:
  void Show(int quality, eng::Vector3 position);
  const std::vector<LevelEffectItem*>& showEffects() const { return m_ShowEffects; }

 protected:
  void OnInit() override;

 private:
  std::unique_ptr<Framework::TfObjectPool<LevelEffectItem>> m_Pool;
  std::vector<LevelEffectItem*> m_ShowEffects;
};

}  // namespace Game
