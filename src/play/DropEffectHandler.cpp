#include "play/DropEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "play/LevelScope.h"

namespace Game {

namespace {
eng::Transform* Child(eng::Transform* c, const char* name) {
  eng::Transform* t = c->Find(name);
  if (!t) t = &eng::GameObject::Create(name, c)->transform();
  t->gameObject().SetActive(false);
  return t;
}
}  // namespace

DropEffectHandler::DropEffectHandler(eng::Transform* c)
    : m_goodEffect(Child(c, "Good")), m_greatEffect(Child(c, "Great")), m_excellentEffect(Child(c, "Excellent")) {}

const char* DropEffectHandler::BannerOf(int n) { return n <= 10 ? "Good" : n <= 15 ? "Great" : "Excellent"; }

const char* DropEffectHandler::SoundOf(int n) {
  return n <= 10 ? "Audio/game/SE_Good" : n <= 15 ? "Audio/game/SE_Great" : "Audio/game/SE_Excellent";
}

void DropEffectHandler::PlayDropEffect(eng::Transform* root, int n, eng::Vector3 local) {
  if (m_playSfx) m_playSfx(SoundOf(n));
  Show(n <= 10 ? m_goodEffect : n <= 15 ? m_greatEffect : m_excellentEffect, root, local);
}

void DropEffectHandler::Show(eng::Transform* banner, eng::Transform* root, eng::Vector3 local) {
  banner->gameObject().SetActive(false);
  banner->gameObject().SetActive(true);
  banner->SetParent(root, false);
  banner->SetLocalPosition(local);
  eng::Tweens::Kill(&banner->gameObject());
  eng::Handle<eng::GameObject> h(&banner->gameObject());
  auto seq = eng::Tweens::Sequence();
  seq->InsertCallback(1.0f, [h] { if (h) h->SetActive(false); });
  seq->SetTarget(eng::Handle<eng::Object>(&banner->gameObject()));
  LevelScope::Own(seq);
}

}  // namespace Game
