#include "play/EmitControllerView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Tweens.h"
#include "engine/motion/TransformTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "play/LevelScope.h"

namespace Game {

EmitControllerView::EmitControllerView(eng::Transform* container, LevelScope* scope)
    : transform(container), m_scope(scope) {
  m_initEffect = Node(container, "BubbleShow");
  m_textFireCount = Node(container, "EmitCount");
  emitPoint = Node(container, "EmitPoint0");
  m_bubbleParticle = Node(emitPoint, "EmitPoint");
  m_bubbleLight = Node(container, "BubbleLight");
  preparePoint = Node(container, "EmitPoint1");
  thirdPoint = Node(container, "EmitPoint2");
  m_clickRect = Node(container, "ClickRect");
  m_propsParticle = Node(container, "PropsParticle");
  m_add5Effect = Props("Add5");
  m_superEmitEffect = Props("SuperEmit");
  m_initEffect->gameObject().SetActive(false);
  m_bubbleParticle->gameObject().SetActive(false);
  m_bubbleLight->gameObject().SetActive(false);
  m_propsParticle->gameObject().SetActive(false);
  m_add5Effect.transform->gameObject().SetActive(false);
  m_superEmitEffect.transform->gameObject().SetActive(false);
}

eng::Transform* EmitControllerView::Node(eng::Transform* parent, const char* path) {
  if (eng::Transform* t = parent->Find(path)) return t;
  return &eng::GameObject::Create(path, parent)->transform();
}

EmitControllerView::PropsEffect EmitControllerView::Props(const char* path) {
  PropsEffect e;
  e.transform = Node(transform, path);
  e.body = Node(e.transform, "Body");
  e.light = Node(e.transform, "Light");
  return e;
}

eng::Color EmitControllerView::GetColor(int type) {
  auto c = [](int r, int g, int b) { return eng::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; };
  switch (type) {
    case 1: return c(0, 245, 255);
    case 2: return c(170, 0, 255);
    case 3: return c(255, 28, 28);
    case 4: return c(12, 255, 0);
    case 5: return c(255, 235, 4);
    default: return c(255, 255, 255);
  }
}

void EmitControllerView::Show() { transform->gameObject().SetActive(true); }
void EmitControllerView::Hide() { transform->gameObject().SetActive(false); }

void EmitControllerView::ShowBubbleLight(int type) {
  if (type > 5) {
    HideBubbleLight();
    return;
  }
  m_lightColor = GetColor(type);
  if (auto* s = m_bubbleLight->gameObject().GetComponent<eng::SpriteRenderer>()) s->color = m_lightColor;
  m_bubbleLight->gameObject().SetActive(true);
}

void EmitControllerView::HideBubbleLight() { m_bubbleLight->gameObject().SetActive(false); }
bool EmitControllerView::IsLightOn() const { return m_bubbleLight->gameObject().activeSelf(); }

void EmitControllerView::ShowBubbleParticle(int type, float localRotation) {
  m_bubbleParticle->gameObject().SetActive(true);
  m_bubbleParticle->SetLocalEulerAngles({0, 0, localRotation});
  m_particleColor = GetColor(type);
}

void EmitControllerView::HideBubbleParticle() { m_bubbleParticle->gameObject().SetActive(false); }
bool EmitControllerView::IsParticleOn() const { return m_bubbleParticle->gameObject().activeSelf(); }

void EmitControllerView::SetEmitCount(int count) {
  if (m_countTween && m_countTween->IsActive()) m_countTween->Complete();
  m_countTween.reset();
  m_shownCount = count;
}

void EmitControllerView::DoAnimEmitCountChange(int count) {
  if (m_countTween && m_countTween->IsActive()) m_countTween->Complete();
  m_countTween = LevelScope::Own(eng::DOPunchScale(*m_textFireCount, {2, 2, 2}, 0.5f, 1, 1));
  m_countTween->OnComplete([this, count] { m_shownCount = count; });
}

void EmitControllerView::ShowPropsParticle() {
  m_propsParticle->gameObject().SetActive(false);
  m_propsParticle->gameObject().SetActive(true);
}

void EmitControllerView::HidePropsParticle() { m_propsParticle->gameObject().SetActive(false); }

void EmitControllerView::ShowPropsEffect(const PropsEffect& effect, std::function<void()> end) {
  eng::Vector3 rest = effect.transform->localPosition();
  effect.transform->gameObject().SetActive(true);
  effect.light->gameObject().SetActive(true);
  effect.body->SetLocalScale({1, 1, 1});
  effect.transform->SetLocalScale({0.5f, 0.5f, 0.5f});
  auto seq = eng::Tweens::Sequence();
  seq->Insert(0, eng::DOScale(*effect.transform, 1.0f, 0.5f)->SetEase(eng::Ease::OutBack));
  seq->Insert(0, eng::DOLocalRotate(*effect.light, {0, 0, 360}, 0.5f, eng::RotateMode::LocalAxisAdd));
  seq->InsertCallback(0.5f, [effect] {
    effect.light->gameObject().SetActive(false);
    effect.light->SetLocalEulerAngles({0, 0, 0});
  });
  seq->Insert(0.7f, eng::DOLocalMove(*effect.transform, {0, 0, 0}, 0.5f));
  seq->Insert(0.7f, eng::DOScale(*effect.body, 0.5f, 0.5f));
  seq->InsertCallback(1.2f, [this, effect, rest, end] {
    if (m_playSfx) m_playSfx("Audio/game/shot");
    ShowPropsParticle();
    effect.transform->gameObject().SetActive(false);
    effect.transform->SetLocalPosition(rest);
    if (end) end();
  });
  LevelScope::Own(seq);
}

eng::Routine EmitControllerView::DoShowInitEffect(std::function<void()> end) {
  m_initEffect->gameObject().SetActive(true);
  co_await eng::WaitForSeconds{1.1f};
  m_initEffect->gameObject().SetActive(false);
  if (end) end();
}

void EmitControllerView::OnClick() {
  if (m_isPointerOverUI && m_isPointerOverUI()) {
    eng::Log::Warning("IsPointerOverGameObject");
    return;
  }
  if (OnChangeEmitBubble) OnChangeEmitBubble();
}

}  // namespace Game
