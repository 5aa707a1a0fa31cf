/*
 * Touch, strike and fall all end in one pop, which leaves the grid at once and defers sound,
 * effects and score to the event. A link blocks touch and strike, but not a fall.
 */
#include "board/CloudBubble.h"

#include "board/BubbleMap.h"
#include "board/BubbleScoreDefine.h"
#include "board/Chain.h"
#include "board/EffectType.h"

namespace Game {

BubbleEventPtr CloudBubble::PopEvent(BubbleMap& m) {
  // The shared pointer keeps the cloud alive until the action has run, even once the grid lets go
  // of it.
  auto self = std::static_pointer_cast<CloudBubble>(shared_from_this());
  RemoveFromGrid(m);
  auto e = MakeBubbleEvent();
  // No ACTIVE_CLEAR and no resource credit for a cloud.
  e->action = [self, &m] {
    m.PlaySfx("Audio/game/pop");
    self->ReleaseEntity(m);
    self->PlayEffects(m, EffectType::Cloud);
    self->PostAndShowScore(m, BubbleScoreDefine::GetExploreScore(m.comboCount));
  };
  return e;
}

BubbleEventPtr CloudBubble::OnDrop(BubbleMap& m) { return PopEvent(m); }

BubbleEventPtr CloudBubble::OnCollide(BubbleMap& m) {
  Chain* chain = m.GetChain(m_point);
  if (chain && !chain->m_isLock) return nullptr;
  return PopEvent(m);
}

BubbleEventPtr CloudBubble::Strike(BubbleMap& m) {
  Chain* chain = m.GetChain(m_point);
  if (chain && !chain->m_isLock) return nullptr;
  BubbleEventPtr e = PopEvent(m);
  if (chain) e->nextEvents.push_back(chain->OnUnLock(m));
  return e;
}

}  // namespace Game
