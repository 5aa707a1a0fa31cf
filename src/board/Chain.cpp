/*
 * Opening or dropping a chain happens in two stages: its board cell is emptied during the call,
 * while the returned event's action later gives the piece back to its pool. An opening also plays
 * the chain effect in that action. The neighbour helpers work out a cell next to this one and call
 * the virtual OnUnLock of the chain there, so an opening travels on through kinds that override
 * it.
 */
#include "board/Chain.h"

#include "board/BubbleEffectController.h"
#include "board/BubbleMap.h"
#include "board/ChainFactory.h"
#include "board/EffectType.h"
#include "engine/core/Transform.h"

namespace Game {

void Chain::OnInit() { m_Body = transform() ? transform()->Find("Body") : nullptr; }

BubbleEventPtr Chain::OnDrop(BubbleMap& m) {
  m.ClearChain(m_point);
  auto e = MakeBubbleEvent();
  e->action = [this, &m] { Release(m); };
  return e;
}

BubbleEventPtr Chain::OnUnLock(BubbleMap& m) {
  m.ClearChain(m_point);
  auto e = MakeBubbleEvent();
  e->action = [this, &m] {
    Release(m);
    // Works after Release because the pool hides the node but leaves it bound, so its position can
    // still be read.
    PlayChainEffect(m);
  };
  return e;
}

BubbleEventPtr Chain::UnlockAt(BubbleMap& m, int row, int col) {
  Chain* c = m.GetChain({row, col});
  return c ? c->OnUnLock(m) : nullptr;
}

BubbleEventPtr Chain::OnUnLockChainLeft(BubbleMap& m) { return UnlockAt(m, m_point.x, m_point.y - 1); }
BubbleEventPtr Chain::OnUnLockChainRight(BubbleMap& m) { return UnlockAt(m, m_point.x, m_point.y + 1); }
BubbleEventPtr Chain::OnUnLockChainLeftUp(BubbleMap& m) {
  // Odd rows sit half a cell to the right, hence the row's low bit: from (3, 4) left up is (2, 4),
  // from (2, 4) it is (1, 3).
  return UnlockAt(m, m_point.x - 1, m_point.y - 1 + (m_point.x & 1));
}
BubbleEventPtr Chain::OnUnLockChainLeftDown(BubbleMap& m) {
  return UnlockAt(m, m_point.x + 1, m_point.y - 1 + (m_point.x & 1));
}
BubbleEventPtr Chain::OnUnLockChainRightUp(BubbleMap& m) {
  return UnlockAt(m, m_point.x - 1, m_point.y + (m_point.x & 1));
}
BubbleEventPtr Chain::OnUnLockChainRightDown(BubbleMap& m) {
  return UnlockAt(m, m_point.x + 1, m_point.y + (m_point.x & 1));
}

void Chain::Release(BubbleMap& m) {
  if (m.chainFactory) m.chainFactory->ReleaseChain(this);
}

void Chain::PlayChainEffect(BubbleMap& m) {
  if (!m.bubbleEffectController) return;
  eng::Transform* t = transform();
  eng::Transform* container = m.m_bubbleContainer.get();
  eng::Vector3 local = m.GetBubblePosition(m_point);
  eng::Vector3 world = t ? t->position() : container ? container->TransformPoint(local) : local;
  eng::Vector3 rotation = t ? t->localEulerAngles() : eng::Vector3{};
  m.bubbleEffectController->PlayEffect(true, EffectType::PopChain, world, rotation);
}

void Chain::TurnBody(float aboutX, float aboutZ, int flip) {
  if (!m_Body) return;
  m_Body->SetLocalEulerAngles({aboutX, 0, aboutZ});
  if (flip != 0) {
    eng::Vector3 s = m_Body->localScale();
    // Working from the absolute value lets a reused piece be flipped repeatedly without toggling.
    s.y = flip < 0 ? -std::fabs(s.y) : std::fabs(s.y);
    m_Body->SetLocalScale(s);
  }
}

}  // namespace Game
