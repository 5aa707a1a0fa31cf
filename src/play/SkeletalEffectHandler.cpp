/*
 * Flies pooled copies of a template to a target. The pool creates an effect on demand and hides it
 * on release, while m_all owns the effects and the pool holds bare pointers. PlayMoveEffect takes
 * one, places it, stores the end callback on it and hands the flight to the level's tweens;
 * completion releases the effect and then runs the callback.
 */
#include "play/SkeletalEffectHandler.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "play/LevelScope.h"

namespace Game {

void SkeletalEffectHandler::SkeletalEffect::OnInit() {
  m_anim = transform() ? transform()->gameObject().GetComponent<eng::SkeletonAnimation>() : nullptr;
}

SkeletalEffectHandler::SkeletalEffectHandler(eng::Transform* source, int initCount)
    : AnimationEffectHandler(source, initCount),
      m_effectPool(
          [this] {
            // The vector may move its entries as it grows, but the effects themselves stay in
            // place, so the pool's pointers remain valid.
            m_all.push_back(std::make_unique<SkeletalEffect>());
            // Left unbound once the template went with its scene: playing it shows nothing.
            if (eng::Transform* source = m_source.get()) {
              eng::GameObject* copy = eng::GameObject::Instantiate(source->gameObject(), source->parent());
              copy->transform().SetLocalScale(source->localScale());
              m_all.back()->Init(&copy->transform());
            }
            return m_all.back().get();
          },
          [](SkeletalEffect* e) {
            // An effect left unbound has no object to hide.
            if (eng::Transform* t = e->transform()) t->gameObject().SetActive(false);
          }) {}

void SkeletalEffectHandler::PlayMoveEffect(eng::Transform* root, eng::Vector3 from, eng::Vector3 to,
                                           std::function<void()> end) {
  SkeletalEffect* e = m_effectPool.Get();
  eng::Transform* t = e->transform();
  if (!t) {
    // Without an object there is no flight, but whatever waits for its end still goes on.
    if (end) end();
    return;
  }
  t->gameObject().SetActive(true);
  t->SetParent(root, false);
  t->SetLocalPosition(from);
  e->SetEndCallback(std::move(end));
  auto seq = eng::Tweens::Sequence();
  seq->Insert(0.5f, eng::DOLocalMove(*t, to, 0.5f));
  seq->SetTarget(eng::Handle<eng::Object>(&t->gameObject()));
  seq->OnComplete([this, e] {
    // Moved out before the release, and run last: the callback may start another move, which can
    // take this same effect and store a new callback on it.
    auto run = std::move(e->m_endCallback);
    e->m_endCallback = nullptr;
    m_effectPool.Release(e);
    if (run) run();
  });
  LevelScope::Own(seq);
}

}  // namespace Game
