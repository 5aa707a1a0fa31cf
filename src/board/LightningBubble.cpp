/*
 * Takes the bubble off the grid, then returns an event whose action plays the effects and whose
 * next action strikes the row.
 */
#include "board/LightningBubble.h"

#include "board/BubbleEffectController.h"
#include "board/BubbleMap.h"
#include "board/EffectType.h"
#include "board/MapEventType.h"

namespace Game {

BubbleEventPtr LightningBubble::OnBroken(BubbleMap& m) {
  auto self = Self<LightningBubble>();
  const Vector2Int cell = m_point;
  RemoveFromGrid(m);
  auto e = MakeBubbleEvent();
  e->action = [self, &m] {
    m.PlaySfx("Audio/game/lightning");
    if (!self->m_isEmitBubble) m.PostMapEvent(MapEventType::ACTIVE_CLEAR);
    eng::Vector3 pos = self->WorldPosition(m);
    self->ReleaseEntity(m);
    if (m.bubbleEffectController) {
      m.bubbleEffectController->PlayEffect(true, EffectType::Lightning, pos, eng::Vector3{});
      m.bubbleEffectController->PlayEffect(true, EffectType::PopLightning, pos, eng::Vector3{});
    }
  };
  // A raw pointer, so that the event does not own itself through its own callback.
  BubbleEvent* raw = e.get();
  e->SetNextAction([raw, cell, &m] {
    // From column 3 the order is 4, 2, 5, 1, 6, 0; GetBubble is also asked for columns outside the
    // row.
    for (int k = 1; k < BubbleMap::ColCount; ++k)
      for (int col : {cell.y + k, cell.y - k})
        if (Bubble* b = m.GetBubble({cell.x, col}))
          if (BubbleEventPtr hit = b->OnLightning(m)) raw->nextEvents.push_back(std::move(hit));
  });
  return e;
}

}  // namespace Game
