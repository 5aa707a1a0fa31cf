/*
 * Handles the two moments at which a boss acts: its fall and the end of a shot. A fall is shown as
 * a pop in place, with the kill notice and the score of a pop instead of physics. At the end of a
 * shot the new bubbles enter the grid at once but stay hidden until the event's fog reveals them.
 */
#include "board/BossBubble.h"

#include "board/BubbleEffectController.h"
#include "board/BubbleFactory.h"
#include "board/BubbleMap.h"
#include "board/BubbleResHandler.h"
#include "board/BubbleScoreDefine.h"
#include "board/EffectType.h"
#include "board/MapEventType.h"
#include "board/RandomBubble.h"
#include "engine/core/Transform.h"

namespace Game {

BubbleEventPtr BossBubble::OnDrop(BubbleMap& m) {
  auto self = Self<BossBubble>();
  RemoveFromGrid(m);
  auto e = MakeBubbleEvent();
  e->action = [self, &m] {
    m.PlaySfx("Audio/game/pop");
    m.PostMapEvent(MapEventType::BOSS_KILL);
    self->ReleaseEntity(m);
    self->PlayEffects(m, EffectType::Pop);
    int score = BubbleScoreDefine::GetExploreScore(m.comboCount);
    self->PostAndShowScore(m, score);
    BubbleResHandler::Handle(self.get(), score);
  };
  return e;
}

BubbleEventPtr BossBubble::OnFireEnd(BubbleMap& m) {
  // The count rises before the factory is checked; calls 1 to 5 return null, call 6 drops, and the
  // next turn is call 12.
  if (++m_endCount % 6 != 0 || !m.bubbleFactory) return nullptr;
  // The shot may have emptied the lowest rows: the free cells are searched below the
  // lowest bubbles as they are now.
  m.RecaculateMaxRow();
  const std::vector<int>& colors = RandomBubble::DrawableColors(m.GetLevelAllColors());
  std::vector<BubblePtr> dropped;
  for (int i = 0; i < 2; ++i) {
    std::optional<Vector2Int> cell = m.GetRandomDownPoint();
    if (!cell) break;
    const int color = colors[m.Random(0, static_cast<int>(colors.size()))];
    BubblePtr b = m.bubbleFactory->MakeBoundBubble(color);
    if (!b) break;
    if (eng::Transform* t = b->transform()) t->gameObject().SetActive(false);
    // Placed before the next search, so that the second bubble looks at a board that already holds
    // the first.
    m.PlaceBubble(b, *cell);
    dropped.push_back(std::move(b));
  }
  if (dropped.empty()) return nullptr;
  auto e = MakeBubbleEvent();
  e->action = [dropped, &m] {
    for (const BubblePtr& b : dropped) {
      eng::Transform* t = b->transform();
      if (!t) continue;
      // Weak handle: the object may be gone when the fog reaches its middle.
      auto show = [t = eng::Handle<eng::Transform>(t)] {
        if (t) t->gameObject().SetActive(true);
      };
      if (m.bubbleEffectController)
        m.bubbleEffectController->PlayEffect(false, EffectType::RandomFog, t->position(), show);
      else show();
    }
  };
  return e;
}

}  // namespace Game
