/*
 * Plays the star flight with pooled sprites: a mask is shown and faded while the stars set off one
 * after another, curve to their places on the node and then move on to a shared end point. OnInit
 * has to run first, since it builds the pool and finds the mask. Incoming world positions are
 * converted to the effect root's space, where the stars move.
 */
#include "screens/map/StarEffectController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/TransformTweens.h"
#include "framework/audio/AudioManager.h"

namespace Game {

namespace {
constexpr float kStep = 0.3f;
}  // namespace

void StarEffectController::OnInit() {
  eng::Transform* root = transform();
  if (eng::Transform* star = root->Find("Star")) m_StarPool = std::make_unique<Framework::TransformPool>(star, root);
  else eng::Log::Warning("star effect has no Star sprite");
  if (eng::Transform* mask = root->Find("Mask")) {
    m_Mask = eng::Handle<eng::CanvasGroup>(mask->gameObject().GetComponent<eng::CanvasGroup>());
    mask->gameObject().SetActive(false);
  }
}

// Centres the row on x = 0 with 200 units between stars: for 3 stars x is -200, 0, 200 and y is
// 100, 150, 100.
eng::Vector3 StarEffectController::StartPosition(int i, int count) {
  return {(200.0f - 200.0f * count) / 2 + 200.0f * i, i % 2 == 0 ? 100.0f : 150.0f, 0};
}

void StarEffectController::ShowEffect(int count, const std::vector<eng::Transform*>& starPosList,
                                      eng::Vector3 endPosition, std::function<void(int)> onComplete) {
  eng::Transform* root = transform();
  if (!root) return;
  // The mask stays opaque for 0.3 s, fades over the next 0.3 s and is then switched off. This does
  // not depend on count.
  if (eng::CanvasGroup* group = m_Mask.get()) {
    group->gameObject().SetActive(true);
    group->alpha = 1;
    eng::Handle<eng::CanvasGroup> handle(group);
    eng::TweenTo<float>(
        eng::Handle<eng::Object>(group), [group] { return group->alpha; },
        [group](const float& a) { group->alpha = a; }, 0.0f, kStep)
        ->SetDelay(kStep)
        ->OnComplete([handle] {
          if (auto* g = handle.get()) g->gameObject().SetActive(false);
        });
  }
  eng::Vector3 final = root->InverseTransformPoint(endPosition);
  if (count < 1 || !m_StarPool) return;
  for (int i = 0; i < count; ++i) {
    eng::Transform* star = m_StarPool->Get();
    if (!star) continue;
    eng::Vector3 start = StartPosition(i, count);
    star->SetLocalPosition(start);
    // A flight leaves its star at scale 0.4, so a reused one has to be reset before the new tweens
    // start.
    star->SetLocalScale({1, 1, 1});
    star->SetLocalEulerAngles({0, 0, 0});
    eng::Transform* place = i < static_cast<int>(starPosList.size()) ? starPosList[i] : nullptr;
    eng::Vector3 target = place ? root->InverseTransformPoint(place->position()) : final;
    // Three stars set off at 0.5, 0.9 and 1.3 s and reach the node 0.3 s later, at 0.8, 1.2 and
    // 1.6 s.
    float delay = 0.5f + 0.4f * i;
    eng::DOScale(*star, eng::Vector3{0.4f, 0.4f, 0.4f}, kStep)->SetDelay(delay);
    eng::DOLocalRotate(*star, {0, 0, i == 0 ? -360.0f : 360.0f}, kStep, eng::RotateMode::FastBeyond360)
        ->SetDelay(delay);
    eng::Vector3 mid{(start.x + target.x) / 2 + (i < 2 ? -50.0f : 50.0f), (start.y + target.y) / 2, 0};
    eng::Handle<eng::Transform> handle(star);
    Framework::TransformPool* pool = m_StarPool.get();
    // The star is released only after its second leg, to the end point; onComplete runs as that
    // leg starts, not when it finishes.
    eng::DOLocalPath(*star, {mid, target}, kStep, eng::PathType::CatmullRom, 10)
        ->SetDelay(delay)
        ->OnComplete([handle, pool, final, i, onComplete] {
          if (Framework::AudioManager::HasInstance()) Framework::AudioManager::instance()->PlaySfx(kStarSound);
          if (eng::Transform* s = handle.get())
            eng::DOLocalMove(*s, final, kStep)->OnComplete([handle, pool] { pool->Release(handle.get()); });
          if (onComplete) onComplete(i);
        });
  }
}

}  // namespace Game
