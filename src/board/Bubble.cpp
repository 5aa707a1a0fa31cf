/*
 * Carries the reactions the bubble kinds share. A break or fall takes the bubble out of its cell
 * and returns an event; sound, effects, score and release wait until its action plays. A fall ends
 * later still: the collision callback leads through OnGround to DoOnGround, which releases and
 * scores. The event or its closures own the bubble once the grid has let go of it.
 */
#include "board/Bubble.h"

#include "board/BubbleEffectController.h"
#include "board/BubbleFactory.h"
#include "board/BubbleFallDriver.h"
#include "board/BubbleMap.h"
#include "board/BubbleResHandler.h"
#include "board/BubbleScoreController.h"
#include "board/BubbleScoreDefine.h"
#include "board/Chain.h"
#include "board/EffectType.h"
#include "board/MapEventType.h"
#include "engine/core/App.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/adapter/Collision2DAdapter.h"

namespace Game {

namespace {

// Takes self by value, so the coroutine frame keeps the bubble alive through the wait. finish is a
// function pointer because DoOnGround is protected and cannot be called from here.
eng::Routine GroundRoutine(BubblePtr self, BubbleMap* map, void (*finish)(Bubble&, BubbleMap&)) {
  co_await eng::WaitForSeconds{0.35f};
  finish(*self, *map);
}

}  // namespace

void Bubble::OnInit() {
  // Cleared before the transform check, so a bubble bound to nothing keeps no handle to an earlier
  // object and a second binding does not list its renderers twice.
  m_rigidbody2D = nullptr;
  m_collider2D = nullptr;
  m_collisionEnterBrige = nullptr;
  m_spriteRenderers.clear();
  eng::Transform* t = transform();
  if (!t) return;
  eng::GameObject& g = t->gameObject();
  m_rigidbody2D = g.GetComponent<eng::Rigidbody2D>();
  m_collider2D = g.GetComponent<eng::CircleCollider2D>();
  m_collisionEnterBrige = g.GetComponent<Framework::Collision2DAdapter>();
  // A pooled object may come back from an earlier fall.
  if (m_collisionEnterBrige) m_collisionEnterBrige->onCollisionEnter2D = nullptr;
  StopPhysics();
  InitSpriteRenderer(t);
}

void Bubble::StopPhysics() {
  if (!m_rigidbody2D) return;
  m_rigidbody2D->SetSimulated(false);
  // Speeds are zeroed because the object is reused: the next fall would otherwise start with what
  // was left of this one.
  m_rigidbody2D->SetVelocity({0, 0});
  m_rigidbody2D->SetAngularVelocity(0);
  if (eng::Transform* t = transform()) t->SetLocalEulerAngles({0, 0, 0});
}

void Bubble::InitSpriteRenderer(eng::Transform* t) {
  if (!t) return;
  if (auto* sr = t->gameObject().GetComponent<eng::SpriteRenderer>()) m_spriteRenderers.push_back(sr);
  for (int i = 0; i < t->childCount(); ++i) InitSpriteRenderer(t->GetChild(i));
}

void Bubble::ShowToGuide() {
  for (auto& sr : m_spriteRenderers)
    if (sr) sr->sortingOrder = 24;
}

void Bubble::RevertFromGuide() {
  for (auto& sr : m_spriteRenderers)
    if (sr) sr->sortingOrder = 1;
}

void Bubble::RemoveFromGrid(BubbleMap& m) {
  // The cell may already be empty or hold another bubble, which must stay.
  if (m.GetBubble(m_point) == this) m.TakeBubble(m_point);
}

eng::Vector3 Bubble::WorldPosition(const BubbleMap& m) const {
  if (eng::Transform* t = transform()) return t->position();
  eng::Vector3 local = m.GetBubblePosition(m_point);
  eng::Transform* container = m.m_bubbleContainer.get();
  return container ? container->TransformPoint(local) : local;
}

void Bubble::ReleaseEntity(BubbleMap& m) {
  // The kind id selects the pool, so it must still be the one the object was generated under.
  if (m.bubbleFactory && transform()) m.bubbleFactory->ReleaseBubbleEntity(m_bubbleType, transform());
}

void Bubble::PlayEffects(BubbleMap& m, int firstEffect) {
  if (!m.bubbleEffectController) return;
  eng::Vector3 pos = WorldPosition(m);
  m.bubbleEffectController->PlayEffect(true, firstEffect, pos, eng::Vector3{});
  m.bubbleEffectController->PlayEffect(true, EffectType::StarDrop, pos, eng::Vector3{});
}

void Bubble::PostAndShowScore(BubbleMap& m, int score) {
  m.PostScoreEvent(score);
  if (m.bubbleScoreController) m.bubbleScoreController->PlayScore(score, m_color, WorldPosition(m));
}

void Bubble::PlayPopSequence(BubbleMap& m) {
  m.PlaySfx("Audio/game/pop");
  if (!m_isEmitBubble) m.PostMapEvent(MapEventType::ACTIVE_CLEAR);
  ReleaseEntity(m);
  PlayEffects(m, EffectType::Pop);
  int score = BubbleScoreDefine::GetExploreScore(m.comboCount);  // the combo of this moment
  PostAndShowScore(m, score);
  BubbleResHandler::Handle(this, score);
}

void Bubble::AddUnlockOfLock(BubbleMap& m, BubbleEvent& e) {
  Chain* chain = m.GetChain(m_point);
  // OnUnLock runs now, while the event is being built; only the event it returns waits for the
  // next wave.
  if (chain && chain->m_isLock) e.nextEvents.push_back(chain->OnUnLock(m));
}

BubbleEventPtr Bubble::OnBroken(BubbleMap& m) {
  Chain* chain = m.GetChain(m_point);
  if (chain && !chain->m_isLock) return nullptr;
  BubbleEventPtr e = MakeOwnEvent(m, [b = this, map = &m] { b->PlayPopSequence(*map); });
  AddUnlockOfLock(m, *e);
  return e;
}

// Checks no chain first, so a matched bubble pops even under a link or end chain that would make
// OnBroken return null.
BubbleEventPtr Bubble::OnSameColor(BubbleMap& m) {
  BubbleEventPtr e = MakeOwnEvent(m, [b = this, map = &m] { b->PlayPopSequence(*map); });
  AddUnlockOfLock(m, *e);
  return e;
}

// Moving the pointer out also empties the cell. A bubble that is not in its cell is shared
// instead, so the event owns it in both cases.
void Bubble::HoldIn(BubbleMap& m, BubbleEvent& e) {
  // The grid's own pointer moves into the event: no count to touch.
  if (m.GetBubble(m_point) == this) e.subject = std::move(m.m_bubbles[m_point.x][m_point.y]);
  else e.subject = shared_from_this();
}

void Bubble::StartFallFromGrid(BubbleMap& m, bool postClear) {
  if (postClear && !m_isEmitBubble) m.PostMapEvent(MapEventType::ACTIVE_CLEAR);
  eng::Transform* drop = m.m_dropContainer.get();
  if (eng::Transform* t = transform(); t && drop) t->SetParent(drop, true);
  // Drawn once and given to both the rigid body and the fall driver, so they start from the same
  // push: to either side, and almost always downward.
  eng::Vector2 force{static_cast<float>(m.Random(-500, 500)), static_cast<float>(m.Random(-500, 1))};
  if (m_rigidbody2D) {
    m_rigidbody2D->SetSimulated(true);
    m_rigidbody2D->AddForce(force);
  }
  if (m_collisionEnterBrige) {
    // The callback sits on the pooled object, so it holds the bubble weakly. The board is captured
    // by reference, which is why its life token is tested before OnGround uses it.
    std::weak_ptr<Bubble> weak = weak_from_this();
    std::weak_ptr<int> board = m.GetLifeToken();
    m_collisionEnterBrige->onCollisionEnter2D =
        eng::Action<const eng::Collision2D&>([weak, board, &m](const eng::Collision2D& c) {
          auto b = weak.lock();
          if (!b || board.expired() || !c.gameObject || c.gameObject->name() != "Ground") return;
          b->OnGround(m);
        });
  }
  if (m.m_fallDriver) m.m_fallDriver->StartFall(m, *this, force);
}

BubbleEventPtr Bubble::MakeFallEvent(BubbleMap& m, bool postClear) {
  BubbleEventPtr e = postClear ? MakeOwnEvent(m, [b = this, map = &m] { b->StartFallFromGrid(*map, true); })
                               : MakeOwnEvent(m, [b = this, map = &m] { b->StartFallFromGrid(*map, false); });
  // Chains are only placed when a level loads, so a cell without one now has none when the
  // next action would run.
  const Vector2Int cell = m_point;
  if (m.GetChain(cell)) {
    BubbleEvent* raw = e.get();
    // The chain is looked up again, since another reaction may have taken it in the meantime. Its
    // fall becomes a child event and so plays a wave after the bubble's.
    e->SetNextAction([raw, cell, &m] {
      if (Chain* chain = m.GetChain(cell)) raw->nextEvents.push_back(chain->OnDrop(m));
    });
  }
  return e;
}

BubbleEventPtr Bubble::OnDrop(BubbleMap& m) { return MakeFallEvent(m); }

BubbleEventPtr Bubble::OnStab(BubbleMap& m) {
  return MakeOwnEvent(m, [b = this, map = &m] {
    b->ReleaseEntity(*map);
    b->PlayEffects(*map, EffectType::Pop);
  });
}

void Bubble::OnGround(BubbleMap& m) {
  // Only the first touch of the ground counts.
  if (m_collisionEnterBrige) m_collisionEnterBrige->onCollisionEnter2D = nullptr;
  auto self = shared_from_this();
  eng::Transform* t = transform();
  auto finish = [](Bubble& b, BubbleMap& map) { b.DoOnGround(map); };
  // The wait is used only with a live, active object and a current App; otherwise the ground step
  // runs at once, so the score is not lost.
  if (!ShattersOnGround() && t && t->gameObject().activeInHierarchy() && eng::App::TryCurrent()) {
    StartCoroutine(GroundRoutine(self, &m, finish));
  } else {
    DoOnGround(m);
  }
}

void Bubble::DoOnGround(BubbleMap& m) {
  // Read before the release, after which the object belongs to the pool and may be moved.
  eng::Vector3 pos = WorldPosition(m);
  ReleaseEntity(m);
  if (m.bubbleEffectController) {
    m.bubbleEffectController->PlayEffect(true, EffectType::Pop, pos, eng::Vector3{});
    m.bubbleEffectController->PlayEffect(true, EffectType::StarDrop, pos, eng::Vector3{});
  }
  StopPhysics();
  if (m.m_fallDriver) m.m_fallDriver->StopFall(*this);
  int score = BubbleScoreDefine::GetDropScore(m.comboCount);
  m.PostScoreEvent(score);
  if (m.bubbleScoreController) m.bubbleScoreController->PlayScore(score, m_color, pos);
  BubbleResHandler::Handle(this, score);
}

BubbleEventPtr Bubble::MakeShotTokenEvent(BubbleMap& m, int tokenEffect, int notice) {
  Chain* chain = m.GetChain(m_point);
  if (chain && !chain->m_isLock) return nullptr;
  auto self = shared_from_this();
  RemoveFromGrid(m);
  // Raised while the event is built and lowered only in arrived, so the token counts as running
  // through the wait and the flight. The chain check above returns before this, leaving nothing to
  // count down.
  m.AddBubbleEventCount();
  std::weak_ptr<int> epoch = m.GetBubbleEventEpoch();
  auto e = MakeBubbleEvent();
  e->action = [self, &m, tokenEffect, notice, epoch] {
    if (epoch.expired()) return;  // a board or turn that is over
    m.PostMapEvent(MapEventType::ACTIVE_CLEAR);
    eng::Vector3 pos = self->WorldPosition(m);
    self->ReleaseEntity(m);
    // The notice goes out before the count falls, while the token still counts as running. An
    // arrival after the epoch has ended does neither.
    auto arrived = [&m, notice, epoch] {
      if (epoch.expired()) return;
      m.PostMapEvent(notice);
      m.DelBubbleEventCount();
    };
    if (!m.bubbleEffectController) {
      arrived();
      return;
    }
    m.bubbleEffectController->PlayEffect(true, EffectType::Pop, pos, eng::Vector3{});
    eng::Transform* target = m.GetEmitContainer();
    m.bubbleEffectController->PlayEmitBubbleAddOrDelEffect(tokenEffect, pos, target ? target->position() : pos,
                                                           arrived);
  };
  return e;
}

void Bubble::Shatter(BubbleMap& m, int firstEffect, int secondEffect) {
  eng::Vector3 pos = WorldPosition(m);
  m.PlaySfx("Audio/game/ground_broken");
  ReleaseEntity(m);
  if (m.bubbleEffectController) {
    m.bubbleEffectController->PlayEffect(true, firstEffect, pos, eng::Vector3{});
    if (secondEffect >= 0) m.bubbleEffectController->PlayEffect(true, secondEffect, pos, eng::Vector3{});
  }
  StopPhysics();
  if (m.m_fallDriver) m.m_fallDriver->StopFall(*this);
  int score = BubbleScoreDefine::GetDropScore(m.comboCount);
  m.PostScoreEvent(score);
  if (m.bubbleScoreController) m.bubbleScoreController->PlayScore(score, 0, pos);
}

std::vector<eng::Vector3> Bubble::ShakePath(eng::Vector3 p0, eng::Vector3 n, int distance) {
  // The swing shrinks with distance: 0.18 at distance 1, 0.144 at 2 and none at 6.
  float r = (6.0f - distance) / 5.0f * 0.18f;
  std::vector<eng::Vector3> path{p0};
  for (int i = 6; i >= 0; --i) {
    float s = (i % 2 == 0) ? 1.0f : -1.0f;
    // For distance 1 the offsets along n are 0.18, -0.15, 0.12, -0.09, 0.06, -0.03 and 0: the
    // sides alternate and the path ends on p0.
    path.push_back(p0 + n * (s * r * i / 6.0f));
  }
  return path;
}

BubbleEventPtr Bubble::OnShake(BubbleMap& m, Bubble* collideBubble, int distance) {
  (void)m;
  auto self = shared_from_this();
  BubblePtr other = collideBubble ? collideBubble->weak_from_this().lock() : nullptr;
  auto e = MakeBubbleEvent();
  e->action = [self, other, distance] {
    eng::Transform* t = self->transform();
    if (!t) return;
    // Must come before p0 is read: a position taken in mid-wobble would become the point the new
    // path ends on.
    if (BubbleFactory::s_completeTweens) BubbleFactory::s_completeTweens(t->gameObject());
    eng::Vector3 p0 = t->localPosition();
    // The default lies one unit below, which gives a vertical wobble. With another bubble, n
    // points from it to this one, so the first swing leads away from it.
    eng::Vector3 q = p0 - eng::Vector3{0, 1, 0};
    if (other && other != self && other->transform()) q = other->transform()->localPosition();
    eng::Vector3 n = (p0 - q).normalized();
    if (s_pathTween) s_pathTween(t->gameObject(), ShakePath(p0, n, distance), 0.75f);
  };
  return e;
}

}  // namespace Game
