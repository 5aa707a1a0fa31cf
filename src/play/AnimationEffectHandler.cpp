#include "play/AnimationEffectHandler.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "framework/adapter/AnimationEventAdapter.h"
#include "play/LevelScope.h"

namespace Game {

AnimationEffectHandler::AnimationEffectHandler(eng::Transform* source, int initCount) : m_source(source) {
  m_source->gameObject().SetActive(false);
  std::vector<eng::GameObject*> ahead;
  for (int i = 0; i < initCount; ++i) ahead.push_back(Get());
  for (eng::GameObject* e : ahead) Give(e);
}

eng::GameObject* AnimationEffectHandler::Get() {
  while (!m_idle.empty()) {
    eng::Handle<eng::GameObject> h = m_idle.back();
    m_idle.pop_back();
    if (h) return h.get();
  }
  eng::GameObject* copy = eng::GameObject::Instantiate(m_source->gameObject(), m_source->parent());
  copy->transform().SetLocalScale(m_source->localScale());
  copy->SetActive(true);
  ++m_made;
  return copy;
}

void AnimationEffectHandler::Give(eng::GameObject* effect) {
  for (auto& h : m_idle) {
    if (h.get() == effect) {
      eng::Log::Error("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
  }
  effect->SetActive(false);
  effect->transform().SetParent(m_source->parent(), false);
  m_idle.emplace_back(effect);
}

void AnimationEffectHandler::Run(eng::GameObject* effect, std::function<void()> mid, std::function<void()> end) {
  auto* adapter = effect->GetOrAddComponent<Framework::AnimationEventAdapter>();
  auto midOnce = std::make_shared<std::function<void()>>(std::move(mid));
  auto endOnce = std::make_shared<std::function<void()>>(std::move(end));
  adapter->Add("mid", [midOnce] {
    auto f = std::move(*midOnce);
    *midOnce = nullptr;
    if (f) f();
  });
  adapter->Add("end", [endOnce] {
    auto f = std::move(*endOnce);
    *endOnce = nullptr;
    if (f) f();
  });
  if (auto* animator = effect->GetComponent<eng::Animator>(); animator && animator->controllerData()) return;
  eng::Handle<Framework::AnimationEventAdapter> h(adapter);
  auto seq = eng::Tweens::Sequence();
  seq->InsertCallback(StandInLength / 2, [h] { if (h) h->InvokeEvent("mid"); });
  seq->InsertCallback(StandInLength, [h] { if (h) h->InvokeEvent("end"); });
  seq->SetTarget(eng::Handle<eng::Object>(effect));
  LevelScope::Own(seq);
}

void AnimationEffectHandler::PlayEffect(eng::Transform* root, eng::Vector3 local, eng::Vector3 rotation) {
  PlayEffect(root, local, rotation, std::function<void()>{});
}

void AnimationEffectHandler::PlayEffect(eng::Transform* root, eng::Vector3 local, eng::Vector3 rotation,
                                        std::function<void()> mid) {
  eng::GameObject* e = Get();
  e->SetActive(true);
  e->transform().SetParent(root, false);
  e->transform().SetLocalPosition(local);
  e->transform().SetLocalEulerAngles(rotation);
  eng::Handle<eng::GameObject> h(e);
  Run(e, std::move(mid), [this, h] { if (h) Give(h.get()); });
}

void AnimationEffectHandler::PlayMoveEffect(eng::Transform* root, eng::Vector3 from, eng::Vector3 to,
                                        std::function<void()> end) {
  eng::GameObject* e = Get();
  e->SetActive(true);
  e->transform().SetParent(root, false);
  e->transform().SetLocalPosition(from);
  eng::Handle<eng::GameObject> h(e);
  Run(e, nullptr, [this, h, to, end] {
    if (!h) return;
    auto move = LevelScope::Own(eng::DOLocalMove(h->transform(), to, 0.5f));
    move->OnComplete([this, h, end] {
      if (h) Give(h.get());
      if (end) end();
    });
  });
}

}  // namespace Game
