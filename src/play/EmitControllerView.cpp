/*
 * Drives the launcher's nodes: slot points, light, aim particle, shot count and booster effects.
 * The constructor finds or creates every node and hides the effect nodes; later calls reach them
 * through handles and skip what is gone. Count changes and booster effects run as tweens handed to
 * LevelScope, and a booster's end callback tells the caller when to go on.
 */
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
  // Looked up under emitPoint, so emitPoint has to be resolved first.
  m_bubbleParticle = Node(emitPoint.get(), "EmitPoint");
  m_bubbleLight = Node(container, "BubbleLight");
  preparePoint = Node(container, "EmitPoint1");
  thirdPoint = Node(container, "EmitPoint2");
  m_clickRect = Node(container, "ClickRect");
  m_propsParticle = Node(container, "PropsParticle");
  m_add5Effect = Props("Add5");
  m_superEmitEffect = Props("SuperEmit");
  SetActive(m_initEffect, false);
  SetActive(m_bubbleParticle, false);
  SetActive(m_bubbleLight, false);
  SetActive(m_propsParticle, false);
  SetActive(m_add5Effect.transform, false);
  SetActive(m_superEmitEffect.transform, false);
}

// The launcher's nodes go with its scene; what is gone is skipped.
void EmitControllerView::SetActive(const eng::Handle<eng::Transform>& node, bool on) {
  if (eng::Transform* t = node.get()) t->gameObject().SetActive(on);
}

bool EmitControllerView::IsActive(const eng::Handle<eng::Transform>& node) {
  eng::Transform* t = node.get();
  return t && t->gameObject().activeSelf();
}

// Never returns null: a missing node is created as an empty child that has the path as its name.
eng::Transform* EmitControllerView::Node(eng::Transform* parent, const char* path) {
  if (eng::Transform* t = parent->Find(path)) return t;
  return &eng::GameObject::Create(path, parent)->transform();
}

// Body and Light are children of the effect's root, so they move and scale with it.
EmitControllerView::PropsEffect EmitControllerView::Props(const char* path) {
  PropsEffect e;
  e.transform = Node(transform.get(), path);
  e.body = Node(e.transform.get(), "Body");
  e.light = Node(e.transform.get(), "Light");
  return e;
}

eng::Color EmitControllerView::GetColor(int type) {
  // Turns 0 to 255 channels into 0 to 1, for example 51 into 0.2, with full alpha.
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

void EmitControllerView::Show() { SetActive(transform, true); }
void EmitControllerView::Hide() { SetActive(transform, false); }

void EmitControllerView::ShowBubbleLight(int type) {
  // Types above 5 have no light colour here, so the light goes off instead of turning the default
  // white.
  if (type > 5) {
    HideBubbleLight();
    return;
  }
  // Stored before the node check, so lightColor() is right even when the node is gone.
  m_lightColor = GetColor(type);
  eng::Transform* light = m_bubbleLight.get();
  if (!light) return;
  if (auto* s = light->gameObject().GetComponent<eng::SpriteRenderer>()) s->color = m_lightColor;
  light->gameObject().SetActive(true);
}

void EmitControllerView::HideBubbleLight() { SetActive(m_bubbleLight, false); }
bool EmitControllerView::IsLightOn() const { return IsActive(m_bubbleLight); }

void EmitControllerView::ShowBubbleParticle(int type, float localRotation) {
  m_particleColor = GetColor(type);
  eng::Transform* particle = m_bubbleParticle.get();
  if (!particle) return;
  particle->gameObject().SetActive(true);
  particle->SetLocalEulerAngles({0, 0, localRotation});
}

void EmitControllerView::HideBubbleParticle() { SetActive(m_bubbleParticle, false); }
bool EmitControllerView::IsParticleOn() const { return IsActive(m_bubbleParticle); }

void EmitControllerView::SetEmitCount(int count) {
  // A running punch stores its own count when it completes. Finishing it before the assignment
  // below lets the newer count win.
  if (m_countTween && m_countTween->IsActive()) m_countTween->Complete();
  m_countTween.reset();
  m_shownCount = count;
}

void EmitControllerView::DoAnimEmitCountChange(int count) {
  if (m_countTween && m_countTween->IsActive()) m_countTween->Complete();
  m_countTween.reset();
  eng::Transform* text = m_textFireCount.get();
  if (!text) {
    m_shownCount = count;
    return;
  }
  m_countTween = LevelScope::Own(eng::DOPunchScale(*text, {2, 2, 2}, 0.5f, 1, 1));
  // The stored count changes when the half-second punch completes, not when it starts: going from
  // 10 to 9, shownCount() still returns 10 during the punch.
  m_countTween->OnComplete([this, count] { m_shownCount = count; });
}

void EmitControllerView::ShowPropsParticle() {
  // Switched off and on again, so particles already showing start afresh.
  SetActive(m_propsParticle, false);
  SetActive(m_propsParticle, true);
}

void EmitControllerView::HidePropsParticle() { SetActive(m_propsParticle, false); }

// Plays a booster in three steps. From 0 to 0.5 s the root grows from half to full size while the
// light spins; from 0.7 to 1.2 s it flies to its parent's origin while the body shrinks to half;
// at 1.2 s it is hidden and the caller's end callback runs.
void EmitControllerView::ShowPropsEffect(const PropsEffect& effect, std::function<void()> end) {
  eng::Transform* root = effect.transform.get();
  eng::Transform* light = effect.light.get();
  eng::Transform* body = effect.body.get();
  if (!root || !light || !body) {
    // Nothing to show: the booster still takes effect.
    if (end) end();
    return;
  }
  // The flight leaves the root at the origin, so its starting place is kept here and restored at
  // the end for the next showing.
  eng::Vector3 rest = root->localPosition();
  root->gameObject().SetActive(true);
  light->gameObject().SetActive(true);
  body->SetLocalScale({1, 1, 1});
  root->SetLocalScale({0.5f, 0.5f, 0.5f});
  auto seq = eng::Tweens::Sequence();
  seq->Insert(0, eng::DOScale(*root, 1.0f, 0.5f)->SetEase(eng::Ease::OutBack));
  seq->Insert(0, eng::DOLocalRotate(*light, {0, 0, 360}, 0.5f, eng::RotateMode::LocalAxisAdd));
  seq->InsertCallback(0.5f, [effect] {
    if (eng::Transform* t = effect.light.get()) {
      t->gameObject().SetActive(false);
      t->SetLocalEulerAngles({0, 0, 0});
    }
  });
  seq->Insert(0.7f, eng::DOLocalMove(*root, {0, 0, 0}, 0.5f));
  seq->Insert(0.7f, eng::DOScale(*body, 0.5f, 0.5f));
  // The effect's handles are captured by value and checked again at this point. The end callback
  // runs even if the node has gone, so the caller is not left waiting for it.
  seq->InsertCallback(1.2f, [this, effect, rest, end] {
    if (m_playSfx) m_playSfx("Audio/game/shot");
    ShowPropsParticle();
    if (eng::Transform* t = effect.transform.get()) {
      t->gameObject().SetActive(false);
      t->SetLocalPosition(rest);
    }
    if (end) end();
  });
  LevelScope::Own(seq);
}

// The caller must start this as a routine; end runs after the 1.1 second showing.
eng::Routine EmitControllerView::DoShowInitEffect(std::function<void()> end) {
  SetActive(m_initEffect, true);
  co_await eng::WaitForSeconds{1.1f};
  SetActive(m_initEffect, false);
  if (end) end();
}

void EmitControllerView::OnClick() {
  // Without a wired test, the click counts as being off the UI and the change goes ahead.
  if (m_isPointerOverUI && m_isPointerOverUI()) {
    eng::Log::Warning("IsPointerOverGameObject");
    return;
  }
  if (OnChangeEmitBubble) OnChangeEmitBubble();
}

}  // namespace Game
