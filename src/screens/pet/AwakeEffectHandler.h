#pragma once
// The burst on the dot of the step an awakening reached: pooled clones of "EffectAwake"
// that go back to the pool when their clip raises "end".
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "framework/pool/TfObject.h"
#include "framework/pool/TfObjectPool.h"
#include "screens/pet/AwakeEffectItem.h"

namespace Game {

class AwakeEffectHandler : public Framework::TfObject {
 public:
  void Show(int quality, eng::Vector3 position);
  const std::vector<AwakeEffectItem*>& showEffects() const { return m_ShowEffects; }

 protected:
  void OnInit() override;

 private:
  std::unique_ptr<Framework::TfObjectPool<AwakeEffectItem>> m_Pool;
  std::vector<AwakeEffectItem*> m_ShowEffects;
};

}  // namespace Game
