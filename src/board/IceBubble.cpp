/*
 * Swaps ice for a coloured bubble in two stages: the grid changes during the call, while sound,
 * effect and the release of the ice wait for the event's action.
 */
#include "board/IceBubble.h"

#include "board/BubbleEffectController.h"
#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "board/EffectType.h"
#include "engine/core/Transform.h"

namespace Game {

BubbleEventPtr IceBubble::OnSameColorEffect(BubbleMap& m, int color) {
  // Once thawed, the cell holds another bubble, so a repeated call ends here instead of thawing
  // twice.
  if (color < 1 || color > 5 || !m.bubbleFactory || m.GetBubble(m_point) != this) return nullptr;
  BubblePtr thawed = m.bubbleFactory->MakeBoundBubble(color);
  if (!thawed) return nullptr;
  auto self = Self<IceBubble>();
  const Vector2Int cell = m_point;
  RemoveFromGrid(m);
  if (eng::Transform* t = thawed->transform()) {
    t->SetLocalPosition(transform() ? transform()->localPosition() : m.GetBubblePosition(cell));
    // Hidden until the action runs, so the ice and its replacement are not shown together.
    t->gameObject().SetActive(false);
  }
  thawed->m_point = cell;
  m.bubbles()[cell.x][cell.y] = thawed;
  auto e = MakeBubbleEvent();
  e->action = [self, thawed, &m] {
    m.PlaySfxOverlay("Audio/game/bingBOB");
    eng::Vector3 pos = self->WorldPosition(m);
    if (m.bubbleEffectController) m.bubbleEffectController->PlayEffect(true, EffectType::PopIce, pos, eng::Vector3{});
    self->ReleaseEntity(m);
    if (eng::Transform* t = thawed->transform()) t->gameObject().SetActive(true);
  };
  return e;
}

}  // namespace Game
