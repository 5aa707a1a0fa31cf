#include "board/DragonBubble.h"

#include "board/BubbleEffectController.h"
#include "board/BubbleMap.h"
#include "board/BubbleScoreDefine.h"
#include "board/Chain.h"
#include "board/EffectType.h"
#include "board/MapEventType.h"
#include "engine/core/Transform.h"

namespace Game {

BubbleEventPtr DragonBubble::Free(BubbleMap& m, bool popped) {
  auto self = std::static_pointer_cast<DragonBubble>(shared_from_this());
  RemoveFromGrid(m);
  // At once, so the goal test of this very shot already sees one dragon fewer.
  m.OnDragonBubbleSave();
  auto e = MakeBubbleEvent();
  e->action = [self, &m, popped] {
    m.PlaySfx("Audio/game/pop");
    eng::Vector3 pos = self->WorldPosition(m);
    self->ReleaseEntity(m);
    self->PlayEffects(m, EffectType::PopDragon);
    int score =
        popped ? BubbleScoreDefine::GetExploreScore(m.comboCount) : BubbleScoreDefine::GetDropScore(m.comboCount);
    self->PostAndShowScore(m, score);
    auto saved = [&m] { m.PostMapEvent(MapEventType::DRAGON_SAVE); };
    if (m.bubbleEffectController) {
      eng::Vector3 to = m.m_dragonFlyEndPosition ? m.m_dragonFlyEndPosition->position() : pos;
      m.bubbleEffectController->PlayEffect(true, EffectType::DragonFly, pos, to, saved);
    } else {
      saved();  // nothing flies: the dragon is saved at once
    }
  };
  return e;
}

BubbleEventPtr DragonBubble::OnBroken(BubbleMap& m) {
  Vector2Int cell = m_point;
  BubbleEventPtr e = Free(m, false);
  BubbleEvent* raw = e.get();
  // The chain falls away with the dragon; a lock is not opened.
  e->SetNextAction([raw, cell, &m] {
    if (Chain* chain = m.GetChain(cell)) raw->nextEvents.push_back(chain->OnDrop(m));
  });
  return e;
}

BubbleEventPtr DragonBubble::OnSameColor(BubbleMap& m) {
  BubbleEventPtr e = Free(m, true);
  AddUnlockOfLock(m, *e);
  return e;
}

}  // namespace Game
