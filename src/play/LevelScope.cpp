#include "play/LevelScope.h"

#include "engine/motion/Tweens.h"

namespace Game {

eng::TweenPtr LevelScope::Own(eng::TweenPtr tween) {
  if (tween) tween->SetId(kTweenId);
  return tween;
}

void LevelScope::Stop() {
  StopAllCoroutines();
  eng::Tweens::KillById(kTweenId);
}

void LevelScope::OnDestroy() { eng::Tweens::KillById(kTweenId); }

}  // namespace Game
