/*
 * Resolves a shot that clears five colours at once. The grid work comes first: the shot reacts,
 * the colours are searched one after another, then neighbours, drops and recolouring follow. After
 * the flight the inherited ring routine runs once per colour, all side by side, each with its own
 * end flag. FinishShot waits for these, the neighbours and the drops.
 */
#include "play/RainbowBubbleEmitHandler.h"

#include <algorithm>

#include "board/BubbleMap.h"
#include "engine/core/Transform.h"

namespace Game {

eng::Routine RainbowBubbleEmitHandler::DecideAndPlay(std::vector<eng::Vector3> path, BubbleMap& map, BubblePtr shot) {
  const Vector2Int F = map.m_finalPoint;
  const bool bottomExit = map.IsBottomExit();
  bool scoring = false;
  std::vector<CollideInfo> collideInfos = BurnTransparent(map, path);
  std::vector<BubbleEventPtr> sameColorEvent, collideEvents;
  // The three lists share an index: colour c, from 1 to 5, is kept at c - 1.
  std::vector<std::vector<std::vector<BubbleEventPtr>>> groupsList(5);
  std::vector<std::vector<BubbleEventPtr>> effectEventsList(5);
  std::vector<std::vector<Vector2Int>> cellsList(5);
  if (bottomExit) {
    sameColorEvent.push_back(shot->OnStab(map));
  } else {
    Settle(map, shot, F);
    // The shot's own event is kept apart from the groups and does not make the shot score.
    sameColorEvent.push_back(shot->OnSameColor(map));
    for (int c = 1; c <= 5; ++c) {
      BubbleMap::Rings rings = map.GetEqualBubblePointsWithLength(F, BubbleMap::ColorId(c), cellsList[c - 1]);
      for (auto& ring : rings) {
        std::vector<BubbleEventPtr> list;
        for (Vector2Int p : ring) {
          Bubble* b = map.GetBubble(p);
          // Empty cells are left out, so scoring is set only when a bubble other than an empty
          // slot really reacts.
          if (!b) continue;
          list.push_back(b->OnSameColor(map));
          scoring = true;
        }
        // Added even when its list stayed empty; such a ring still takes its ring time when
        // played.
        groupsList[c - 1].push_back(std::move(list));
      }
    }
    collideEvents = CollideNeighbours(map, F, scoring, false);
    ExecuteNextEvents(collideEvents);
  }
  map.comboCount = scoring ? map.comboCount + 1 : 0;
  std::vector<BubbleEventPtr> dropEvents = FloatingDrops(map);
  // Runs after all five groups and the drops, so a border bubble that one of them has taken from
  // the grid is not recoloured.
  for (int c = 1; c <= 5; ++c) {
    const auto& cells = cellsList[c - 1];
    for (Vector2Int p : BubbleMap::GetGroupBorderPoints(cells))
      if (Bubble* b = map.GetBubble(p)) effectEventsList[c - 1].push_back(b->OnSameColorEffect(map, c));
  }
  ShotEnding ending = DecideEnding(map);
  RunDataCallback();
  DoMove(*shot, path);
  co_await FlyAndFire(std::move(collideInfos), false);

  eng::Vector3 shotPos = shot->transform() ? shot->transform()->position() : eng::Vector3{};
  Start(PlayBubbleEvents(sameColorEvent, nullptr, true));
  std::vector<EndFlagPtr> colorFlags;
  for (int c = 0; c < 5; ++c) {
    colorFlags.push_back(MakeEndFlag());
    // At 0.05 s a ring, a colour with two rings sets its flag after about 0.1 s and one with four
    // after 0.2 s; a colour without rings does so at once.
    Start(PlaySameColorBubbleEvents(groupsList[c], effectEventsList[c], colorFlags.back(), RainbowRingTime));
  }
  PlayComboAndBanner(map, shotPos, static_cast<int>(dropEvents.size()));
  EndFlagPtr collideOverFlag = MakeEndFlag(), dropEndFlag = MakeEndFlag();
  Start(PlayWaitBubbleEvents(collideEvents, collideOverFlag, true));
  if (!dropEvents.empty()) Start(PlayWaitBubbleEvents(dropEvents, dropEndFlag, true));
  // The groups run at the same time, so waiting for them in turn takes only as long as the
  // longest.
  for (auto& f : colorFlags) co_await *f;
  co_await *collideOverFlag;
  if (!dropEvents.empty()) co_await *dropEndFlag;
  co_await FinishShot(map, std::move(ending));
}

}  // namespace Game
