/*
 * Runs three tweens on a clone of the target: a pop to full scale up to 0.2 s, a shrink to 0.3 of
 * it until 0.4 s, and a move from 0.2 s to 0.7 s whose end destroys the clone.
 */
#include "screens/gift/GiftEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tween.h"
#include "screens/panels/UISound.h"

namespace Game {

void GiftEffectController::ShowEffect(eng::Transform& target, eng::Vector3 endPosition, eng::Action<> onComplete) {
  eng::Transform* root = transform();
  if (!root) return;
  eng::GameObject* clone = eng::GameObject::Instantiate(target.gameObject(), target.parent());
  eng::Transform& t = clone->transform();
  t.SetParent(root, true);
  clone->SetActive(true);
  // Read before the scale is zeroed, as both scale tweens aim at it.
  eng::Vector3 scale = t.localScale();
  t.SetLocalScale({0, 0, 0});
  eng::DOScale(t, scale, kPopSeconds);
  eng::DOScale(t, scale * kEndScale, kPopSeconds)->SetDelay(kPopSeconds);
  eng::DOLocalMove(t, root->InverseTransformPoint(endPosition), kFlySeconds)
      ->SetDelay(kPopSeconds)
      ->OnComplete(eng::Action<>(
          [clone = eng::Handle<eng::GameObject>(clone), onComplete] {
            UISound::Play("Audio/reward");
            // The handle guards against a clone destroyed mid-flight.
            if (clone) eng::Destroy(clone.get());
            if (onComplete) onComplete();
          },
          "GiftLanded"));
}

}  // namespace Game
