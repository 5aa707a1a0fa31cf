/*
 * Flies pooled copies of a hidden template from one world point to another and runs a callback on
 * arrival. PlayEffect takes a token from the pool, builds one tween sequence for it and records
 * the flight in m_flying. When the sequence completes, it removes that record, returns the token
 * and then runs the callback. The callback sits in a slot shared by the record and the completion,
 * so the destructor can empty it for both.
 */
#include "play/AddOrDelEffectHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "play/LevelScope.h"

namespace Game {

AddOrDelEffectHandler::AddOrDelEffectHandler(eng::Transform* source)
    : m_addOrDelSource(source),
      m_addOrDelPool(
          [this] {
            eng::GameObject* copy =
                eng::GameObject::Instantiate(m_addOrDelSource->gameObject(), m_addOrDelSource->parent());
            copy->transform().SetLocalScale({1, 1, 1});
            return eng::Handle<eng::GameObject>(copy);
          },
          [](eng::Handle<eng::GameObject> token) {
            if (token) token->SetActive(false);
          }) {
  source->gameObject().SetActive(false);
}

AddOrDelEffectHandler::~AddOrDelEffectHandler() {
  // Leaving the level mid-flight: the tokens stop and go back; their level is gone, so
  // the callbacks do not run.
  for (auto& f : m_flying) {
    *f.end = nullptr;
    if (f.token) {
      eng::Tweens::Kill(f.token.get());
      f.token->SetActive(false);
    }
  }
  // A completion that still comes after this finds its weak pointer expired and returns before it
  // touches the handler.
  m_alive.reset();
}

void AddOrDelEffectHandler::PlayEffect(eng::Vector3 from, eng::Vector3 to, std::function<void()> end) {
  // A copy destroyed with its scene is skipped; with the template gone too, nothing flies.
  eng::Handle<eng::GameObject> token;
  while (!token && (m_addOrDelPool.countInactive() > 0 || m_addOrDelSource)) token = m_addOrDelPool.Get();
  if (!token) {
    if (end) end();
    return;
  }
  token->SetActive(true);
  eng::Transform* t = &token->transform();
  t->SetLocalScale({0, 0, 0});
  t->SetPosition(from);
  eng::Log::InfoF("shot token from ({0}, {1})", from.x, from.y);
  eng::Vector3 mid = from + eng::Vector3{1, -1, 0};
  auto seq = eng::Tweens::Sequence();
  // The token grows until 0.2 s, rests until 0.45 s, then flies for 0.75 s and lands at 1.2 s.
  // Meanwhile it shrinks to 1.25 by 0.95 s and to 1 by 1.15 s, just before it lands.
  seq->Insert(0, eng::DOScale(*t, 1.5f, 0.2f));
  seq->Insert(0.45f, eng::DOPath(*t, {from, mid, to}, 0.75f, eng::PathType::CatmullRom)->SetEase(eng::Ease::InQuad));
  seq->Insert(0.45f, eng::DOScale(*t, 1.25f, 0.5f));
  seq->Insert(0.95f, eng::DOScale(*t, 1.0f, 0.2f));
  seq->SetTarget(eng::Handle<eng::Object>(token.get()));
  auto slot = std::make_shared<std::function<void()>>(std::move(end));
  m_flying.push_back({token, slot});
  std::weak_ptr<int> alive = m_alive;
  seq->OnComplete([this, alive, token, slot] {
    if (alive.expired()) return;
    // Taken out here but run last: by then the record is gone and the token is idle, so the
    // callback can call PlayEffect again.
    auto run = std::move(*slot);
    *slot = nullptr;
    std::erase_if(m_flying, [&](const Flight& f) { return f.end == slot; });
    m_addOrDelPool.Release(token);
    if (run) run();
  });
  LevelScope::Own(seq);
}

}  // namespace Game
