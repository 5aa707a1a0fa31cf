#pragma once
// The rise-and-fade effect of a successful feed or awakening: pooled clones of "Effect"
// that start below the "Position" marker, rise and fade, and go back to the pool.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "framework/pool/TfObject.h"
#include "framework/pool/TfObjectPool.h"
#include "screens/pet/UpgradeEffectItem.h"

namespace Game {

class UpgradeEffectHandler : public Framework::TfObject {
 public:
  static constexpr float kRise = 50;
  static constexpr float kStepSeconds = 0.5f;

  void Show();
  const std::vector<UpgradeEffectItem*>& showEffects() const { return m_ShowEffects; }

 protected:
  void OnInit() override;

 private:
  eng::Handle<eng::Transform> m_TransPosition;
  std::unique_ptr<Framework::TfObjectPool<UpgradeEffectItem>> m_Pool;
  std::vector<UpgradeEffectItem*> m_ShowEffects;
};

}  // namespace Game
