/*
 * Empties a bomb's cell at once, then lets nextAction collect the reactions of the ring cells as
 * child events, while the sound, the release and the flash wait for the action.
 */
#include "board/BombBubble.h"

#include "board/BubbleEffectController.h"
#include "board/BubbleMap.h"
#include "board/Chain.h"
#include "board/EffectType.h"
#include "board/MapEventType.h"

namespace Game {

BubbleEventPtr BombBubble::OnBroken(BubbleMap& m) {
  Chain* chain = m.GetChain(m_point);
  if (chain && !chain->m_isLock) return nullptr;
  auto self = Self<BombBubble>();
  const Vector2Int cell = m_point;
  RemoveFromGrid(m);
  auto e = MakeBubbleEvent();
  e->EffectWaitTime = 0.1f;
  e->action = [self, &m] {
    m.PlaySfx("Audio/game/bomb");
    eng::Vector3 pos = self->WorldPosition(m);
    self->ReleaseEntity(m);
    if (m.bubbleEffectController) m.bubbleEffectController->PlayEffect(true, EffectType::PopBomb, pos, eng::Vector3{});
  };
  // A raw pointer, because an event whose own closure held a shared pointer to it would form a
  // cycle and never be freed.
  BubbleEvent* raw = e.get();
  e->SetNextAction([raw, cell, &m] {
    // Also for the launcher's bomb: the blast itself clears.
    m.PostMapEvent(MapEventType::ACTIVE_CLEAR);
    for (const auto& ring : m.GetSurroundPointsWithCircle(cell, 2))
      for (Vector2Int p : ring)
        if (Bubble* b = m.GetBubble(p)) raw->nextEvents.push_back(b->OnBomb(m));
  });
  return e;
}

}  // namespace Game
