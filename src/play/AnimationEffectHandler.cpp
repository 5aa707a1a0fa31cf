/*
 * Plays copies of a hidden template and keeps the finished ones in an idle list for reuse. A play
 * takes a copy with Get, places it under the root and hands it to Run, which records it in
 * m_playing and routes its animation events; the end callback then calls Give. That callback lives
 * in a shared slot which is emptied when taken, so the end event and the destructor cannot both
 * run it.
 */
#include "play/AnimationEffectHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "play/EffectTimeline.h"
#include "play/LevelScope.h"

namespace Game {

AnimationEffectHandler::AnimationEffectHandler(eng::Transform* source, int initCount) : m_source(source) {
  source->gameObject().SetActive(false);
  std::vector<eng::GameObject*> ahead;
  // All copies are taken before the first is given back. Giving each one back at once would let
  // Get return the same copy every time, so only one would be made.
  for (int i = 0; i < initCount; ++i) ahead.push_back(Get());
  for (eng::GameObject* e : ahead) Give(e);
}

AnimationEffectHandler::~AnimationEffectHandler() {
  auto playing = std::move(m_playing);
  m_playing.clear();
  for (auto& p : playing) {
    if (p.effect) eng::Tweens::Kill(p.effect.get());
    auto end = std::move(*p.end);
    *p.end = nullptr;
    if (p.effect) Give(p.effect.get());
    (void)end;  // the caller's part of it belonged to the level that is gone
  }
  m_alive.reset();
}

eng::GameObject* AnimationEffectHandler::Get() {
  // Handles whose copy has been destroyed are dropped on the way; a new copy is made only when no
  // live one is left.
  while (!m_idle.empty()) {
    eng::Handle<eng::GameObject> h = m_idle.back();
    m_idle.pop_back();
    if (h) return h.get();
  }
  eng::Transform* source = m_source.get();
  if (!source) return nullptr;  // gone with the level's scene
  eng::GameObject* copy = eng::GameObject::Instantiate(source->gameObject(), source->parent());
  copy->transform().SetLocalScale(source->localScale());
  copy->SetActive(true);
  ++m_made;
  OnMade(copy);
  return copy;
}

void AnimationEffectHandler::Give(eng::GameObject* effect) {
  // A copy listed twice would be handed to two plays at once, so a second Give is logged and
  // ignored.
  for (auto& h : m_idle) {
    if (h.get() == effect) {
      eng::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
  }
  effect->SetActive(false);
  // The idle copy goes back beside the template and no longer hangs under the root it was played
  // on.
  if (eng::Transform* source = m_source.get()) effect->transform().SetParent(source->parent(), false);
  m_idle.emplace_back(effect);
}

void AnimationEffectHandler::Run(eng::GameObject* effect, std::function<void()> mid, std::function<void()> end,
                                 float standInLength) {
  eng::Handle<eng::GameObject> h(effect);
  auto endSlot = std::make_shared<std::function<void()>>(std::move(end));
  std::weak_ptr<int> alive = m_alive;
  m_playing.push_back({h, endSlot});
  auto finish = [this, alive, h, endSlot] {
    if (alive.expired()) return;
    // A moved-from std::function has no guaranteed value, so the slot is also set to null; a
    // second end event then stops at the check. The record is erased before run(), because run()
    // may add a new one, as the end step of PlayMoveEffect does.
    auto run = std::move(*endSlot);
    *endSlot = nullptr;
    if (!run) return;
    std::erase_if(m_playing, [&](const Playing& p) { return p.end == endSlot; });
    run();
  };
  EffectTimeline::Route(
      *effect,
      [alive, mid = std::move(mid)] {
        if (!alive.expired() && mid) mid();
      },
      finish);
  EffectTimeline::StartStandIn(*effect, standInLength);
}

void AnimationEffectHandler::PlayEffect(eng::Transform* root, eng::Vector3 local, eng::Vector3 rotation) {
  PlayEffect(root, local, rotation, std::function<void()>{});
}

void AnimationEffectHandler::PlayEffect(eng::Transform* root, eng::Vector3 local, eng::Vector3 rotation,
                                        std::function<void()> mid) {
  eng::GameObject* e = Get();
  if (!e) {
    // Nothing to show; the step at its middle still runs.
    if (mid) mid();
    return;
  }
  e->SetActive(true);
  e->transform().SetParent(root, false);
  e->transform().SetLocalPosition(local);
  e->transform().SetLocalEulerAngles(rotation);
  eng::Handle<eng::GameObject> h(e);
  Run(e, std::move(mid), [this, h] {
    if (h) Give(h.get());
  });
}

void AnimationEffectHandler::PlayMoveEffect(eng::Transform* root, eng::Vector3 from, eng::Vector3 to,
                                            std::function<void()> end) {
  eng::GameObject* e = Get();
  if (!e) {
    if (end) end();
    return;
  }
  e->SetActive(true);
  e->transform().SetParent(root, false);
  e->transform().SetLocalPosition(from);
  eng::Handle<eng::GameObject> h(e);
  std::weak_ptr<int> alive = m_alive;
  // The flight is part of the effect: it ends, and gives the object back, when it arrives.
  auto arrive = std::make_shared<std::function<void()>>([this, h, end] {
    if (h) Give(h.get());
    if (end) end();
  });
  // The animation first plays in place at the start point; only its end event starts the 0.5 s
  // move. The copy is therefore given back by arrive, not by this callback.
  Run(e, nullptr, [this, h, to, arrive, alive] {
    if (!h) return;
    auto move = LevelScope::Own(eng::DOLocalMove(h->transform(), to, 0.5f));
    move->SetTarget(eng::Handle<eng::Object>(h.get()));
    // Tracked again while it flies, so leaving the level mid-flight still ends it once.
    m_playing.push_back({h, arrive});
    move->OnComplete([this, alive, arrive] {
      if (alive.expired()) return;
      auto run = std::move(*arrive);
      *arrive = nullptr;
      if (!run) return;
      std::erase_if(m_playing, [&](const Playing& p) { return p.end == arrive; });
      run();
    });
  });
}

}  // namespace Game
