/*
 * Plays one of three banners, with its sound, according to how many bubbles dropped.
 * PlayDropEffect picks the banner, and Show restarts it at the given place and arranges for its
 * "end" event to hide it.
 */
#include "play/DropEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Tweens.h"
#include "play/EffectTimeline.h"
#include "play/LevelScope.h"

namespace Game {

namespace {
// Finds the named child or creates an empty one, so the result is never null. The node starts
// hidden.
eng::Transform* Child(eng::Transform* c, const char* name) {
  eng::Transform* t = c->Find(name);
  if (!t) t = &eng::GameObject::Create(name, c)->transform();
  t->gameObject().SetActive(false);
  return t;
}
}  // namespace

DropEffectHandler::DropEffectHandler(eng::Transform* c)
    : m_goodEffect(Child(c, "Good")), m_greatEffect(Child(c, "Great")), m_excellentEffect(Child(c, "Excellent")) {
  for (eng::Transform* t : {m_goodEffect.get(), m_greatEffect.get(), m_excellentEffect.get()})
    m_banners.emplace_back(&t->gameObject());
}

DropEffectHandler::~DropEffectHandler() {
  for (auto& h : m_banners)
    if (h) h->SetActive(false);
}

const char* DropEffectHandler::BannerOf(int n) { return n <= 10 ? "Good" : n <= 15 ? "Great" : "Excellent"; }

const char* DropEffectHandler::SoundOf(int n) {
  return n <= 10 ? "Audio/game/SE_Good" : n <= 15 ? "Audio/game/SE_Great" : "Audio/game/SE_Excellent";
}

void DropEffectHandler::PlayDropEffect(eng::Transform* root, int n, eng::Vector3 local) {
  if (m_playSfx) m_playSfx(SoundOf(n));
  // The limits 10 and 15 also stand in BannerOf and SoundOf and must change together: 15 gives
  // Great in all three, 16 gives Excellent.
  Show(n <= 10 ? m_goodEffect : n <= 15 ? m_greatEffect : m_excellentEffect, root, local);
}

void DropEffectHandler::Show(const eng::Handle<eng::Transform>& node, eng::Transform* root, eng::Vector3 local) {
  eng::Transform* banner = node.get();
  if (!banner) return;  // gone with the level's scene: no banner
  banner->gameObject().SetActive(false);
  banner->gameObject().SetActive(true);
  // Parent first, then position, because the position is local to the new root.
  banner->SetParent(root, false);
  banner->SetLocalPosition(local);
  eng::GameObject& g = banner->gameObject();
  eng::Tweens::Kill(&g);
  eng::Handle<eng::GameObject> h(&g);
  // OnComplete: the banner's "end" hides it.
  EffectTimeline::Route(g, nullptr, [h] {
    if (h) h->SetActive(false);
  });
  EffectTimeline::StartStandIn(g, 1.0f);
}

}  // namespace Game
