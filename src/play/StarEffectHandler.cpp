/*
 * Flies a star from one place to another over a background that flashes up at the start.
 * PlayEffect takes a copy for each from its own pool, resets it and runs it on its own sequence;
 * on completion the copy is hidden and goes back to its pool, and the star's sequence then calls
 * the end callback. The m_alive token ties these callbacks to the handler: once it is gone they
 * touch no member.
 */
#include "play/StarEffectHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "play/LevelScope.h"

namespace Game {

namespace {
// Without a child name the object's own renderer is used. A named child that is missing is
// created, so the result can be used without a check.
eng::SpriteRenderer* RendererOf(eng::GameObject* go, const char* child) {
  eng::Transform* t = child ? go->transform().Find(child) : &go->transform();
  if (!t) t = &eng::GameObject::Create(child, &go->transform())->transform();
  return t->gameObject().GetOrAddComponent<eng::SpriteRenderer>();
}
void SetAlpha(eng::SpriteRenderer* s, float a) { s->color.a = a; }
}  // namespace

StarEffectHandler::StarEffectHandler(eng::Transform* star, eng::Transform* starBg)
    : m_starSource(star), m_starBgSource(starBg) {
  // The templates stay hidden; only copies of them are shown.
  star->gameObject().SetActive(false);
  starBg->gameObject().SetActive(false);
}

StarEffectHandler::~StarEffectHandler() {
  // Dropped first, so a completion callback that still runs from here on sees the expired token
  // and returns.
  m_alive.reset();
  // m_copies also lists the copies in flight, which are in neither pool, so their tweens are ended
  // here too.
  for (auto& h : m_copies)
    if (h) {
      eng::Tweens::Kill(h.get());
      h->SetActive(false);
    }
}

eng::GameObject* StarEffectHandler::Take(eng::Transform& source, std::vector<eng::Handle<eng::GameObject>>& pool) {
  // Handles whose object has been destroyed are thrown away on the way; a new copy is made only
  // when no live one is left.
  while (!pool.empty()) {
    auto h = pool.back();
    pool.pop_back();
    if (h) return h.get();
  }
  ++m_made;
  eng::GameObject* copy = eng::GameObject::Instantiate(source.gameObject(), source.parent());
  m_copies.emplace_back(copy);
  copy->transform().SetLocalScale(source.localScale());
  return copy;
}

void StarEffectHandler::PlayEffect(eng::Vector3 from, eng::Vector3 to, std::function<void()> end) {
  eng::Transform* starSource = m_starSource.get();
  eng::Transform* bgSource = m_starBgSource.get();
  if (!starSource || !bgSource) {
    // Gone with the level's scene: no flight, but what waits for it still runs.
    if (end) end();
    return;
  }
  eng::GameObject* bg = Take(*bgSource, m_starBgPool);
  bg->transform().SetLocalPosition(from);
  // A reused copy still has the scale, turn and alpha its last flight ended with, so all are set
  // anew.
  bg->transform().SetLocalScale({0, 0, 0});
  bg->transform().SetLocalEulerAngles({0, 0, 0});
  bg->SetActive(true);
  eng::SpriteRenderer* bgSprite = RendererOf(bg, nullptr);
  SetAlpha(bgSprite, 0);
  auto bgSeq = eng::Tweens::Sequence();
  // The background grows and appears until 0.4 s, holds until 0.6 s and is gone at 0.8 s, turning
  // by 180 degrees over the whole time.
  bgSeq->Insert(0, eng::DOScale(bg->transform(), 100.0f, 0.4f)->SetEase(eng::Ease::Linear));
  bgSeq->Insert(0, eng::DOFade(*bgSprite, 1, 0.4f)->SetEase(eng::Ease::Linear));
  bgSeq->Insert(0, eng::DOLocalRotate(bg->transform(), {0, 0, 180}, 0.8f, eng::RotateMode::LocalAxisAdd)
                       ->SetEase(eng::Ease::Linear));
  bgSeq->Insert(0.6f, eng::DOFade(*bgSprite, 0, 0.2f)->SetEase(eng::Ease::Linear));
  bgSeq->Insert(0.6f, eng::DOScale(bg->transform(), 0.0f, 0.2f)->SetEase(eng::Ease::Linear));
  eng::Handle<eng::GameObject> bgHandle(bg);
  std::weak_ptr<int> alive = m_alive;
  bgSeq->OnComplete([this, alive, bgHandle] {
    if (alive.expired() || !bgHandle) return;
    bgHandle->SetActive(false);
    // Returned at 0.8 s, while the star flies until 1.15 s. A second flight begun at 1 s can thus
    // reuse this background but needs another star.
    m_starBgPool.push_back(bgHandle);
  });
  LevelScope::Own(bgSeq);

  eng::GameObject* star = Take(*starSource, m_starPool);
  star->transform().SetLocalScale({0, 0, 0});
  star->transform().SetLocalPosition(from);
  star->SetActive(true);
  eng::SpriteRenderer* sprite = RendererOf(star, "Sprite");
  SetAlpha(sprite, 0);
  // Pulls the curve to the left and slightly down before it heads for the target: a flight from
  // (2, 5) bends through (-1, 4).
  eng::Vector3 bend = from + eng::Vector3{-3, -1, 0};
  auto seq = eng::Tweens::Sequence();
  // The star appears until 0.2 s, waits until 0.45 s, flies until 0.95 s, then shrinks and fades
  // at the target until 1.15 s, which is when end is called.
  seq->Insert(0, eng::DOFade(*sprite, 1, 0.2f));
  seq->Insert(0, eng::DOScale(star->transform(), 1.0f, 0.2f));
  seq->Insert(0.45f, eng::DOLocalPath(star->transform(), {from, bend, to}, 0.5f, eng::PathType::CatmullRom)
                         ->SetEase(eng::Ease::OutQuad));
  seq->Insert(0.45f, eng::DOFade(*sprite, 0.7f, 0.5f));
  seq->Insert(0.45f, eng::DOScale(star->transform(), 0.7f, 0.5f));
  seq->Insert(0.95f, eng::DOScale(star->transform(), 0.3f, 0.2f));
  seq->Insert(0.95f, eng::DOFade(*sprite, 0.2f, 0.2f));
  eng::Handle<eng::GameObject> starHandle(star);
  seq->OnComplete([this, alive, starHandle, end] {
    if (alive.expired()) return;
    // A destroyed star is not pooled, but end still runs. A live one is pooled first, so a flight
    // started from end can use it again.
    if (starHandle) {
      starHandle->SetActive(false);
      m_starPool.push_back(starHandle);
    }
    if (end) end();
  });
  LevelScope::Own(seq);
}

}  // namespace Game
