/*
 * Gives the arrow kinds their shared reactions; the subclass supplies the line, the effect angle
 * and the next kind. Both handlers change the grid at once and return an event whose action does
 * the visible part later, so board logic sees the new state before the player does.
 */
#include "board/ArrowBubble.h"

#include "board/BubbleEffectController.h"
#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "board/EffectType.h"
#include "board/MapEventType.h"
#include "engine/core/Transform.h"

namespace Game {

std::vector<Vector2Int> ArrowBubble::Diagonal(Vector2Int from, bool right) {
  std::vector<Vector2Int> cells;
  Vector2Int p = from;
  for (int i = 0; i < 12; ++i) {
    // The column shifts on every second step, depending on the row's parity: going right from
    // (5,3) gives (4,4), (3,4), (2,5).
    Vector2Int next{p.x - 1, right ? p.y + (p.x & 1) : p.y - 1 + (p.x & 1)};
    if (next.x < 0 || next.y < 0 || next.y > BubbleMap::ColCount - 1) break;
    cells.push_back(next);
    p = next;
  }
  return cells;
}

BubbleEventPtr ArrowBubble::OnBroken(BubbleMap& m) {
  auto self = std::static_pointer_cast<ArrowBubble>(shared_from_this());
  const Vector2Int cell = m_point;
  RemoveFromGrid(m);
  auto e = MakeBubbleEvent();
  e->action = [self, &m] {
    m.PlaySfx("Audio/game/lightning");
    m.PostMapEvent(MapEventType::ACTIVE_CLEAR);
    eng::Vector3 pos = self->WorldPosition(m);
    self->ReleaseEntity(m);
    if (m.bubbleEffectController)
      m.bubbleEffectController->PlayEffect(true, EffectType::Arrow, pos, eng::Vector3{0, 0, self->EffectAngle()});
  };
  BubbleEvent* raw = e.get();
  // The event owns this closure, so it holds a raw pointer; a shared one would keep the event
  // alive forever. The cells are looked up when it runs, not when the arrow breaks.
  e->SetNextAction([raw, self, cell, &m] {
    for (Vector2Int p : self->LinePoints(cell))
      if (Bubble* b = m.GetBubble(p)) raw->nextEvents.push_back(b->OnLightning(m));
  });
  return e;
}

BubbleEventPtr ArrowBubble::OnFireEnd(BubbleMap& m) {
  // An arrow that has already left its cell is not replaced.
  if (!m.bubbleFactory || m.GetBubble(m_point) != this) return nullptr;
  BubblePtr next = m.bubbleFactory->MakeBoundBubble(NextType());
  if (!next) return nullptr;
  auto self = Self<ArrowBubble>();
  const Vector2Int cell = m_point;
  RemoveFromGrid(m);
  if (eng::Transform* t = next->transform()) {
    t->SetLocalPosition(transform() ? transform()->localPosition() : m.GetBubblePosition(cell));
    // Hidden until the action releases the old arrow, so the two are not shown together.
    t->gameObject().SetActive(false);
  }
  next->m_point = cell;
  m.bubbles()[cell.x][cell.y] = next;
  auto e = MakeBubbleEvent();
  e->action = [self, next, &m] {
    self->ReleaseEntity(m);
    if (eng::Transform* t = next->transform()) t->gameObject().SetActive(true);
  };
  return e;
}

}  // namespace Game
