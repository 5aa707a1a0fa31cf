/*
 * Resolves a fire shot in two phases. The board's reactions, drops and ending are decided first,
 * then the flight and effects play what was decided.
 */
#include "play/FireBubbleEmitHandler.h"

#include <algorithm>

#include "board/BubbleMap.h"

namespace Game {

std::vector<eng::Vector3> FireBubbleEmitHandler::FindFlightPath(BubbleMap& map) {
  map.OnCalculateFireBubbleFinalPoint();
  return map.GetFireMovePathPositions();
}

eng::Routine FireBubbleEmitHandler::DecideAndPlay(std::vector<eng::Vector3> path, BubbleMap& map, BubblePtr shot) {
  // Sorted by distance along the path, so bubbles react in the order the fire reaches them; the
  // stable sort leaves equal distances in their found order.
  std::vector<CollideInfo> burnList = map.GetFirePathColliderPoints(path);
  std::stable_sort(burnList.begin(), burnList.end(),
                   [](const CollideInfo& a, const CollideInfo& b) { return a.distance < b.distance; });
  // Hits raise a combo of 2 to 3; a path without hits resets it to 0.
  map.comboCount = burnList.empty() ? 0 : map.comboCount + 1;
  std::vector<CollideInfo> collideInfos;
  for (auto& c : burnList) {
    Bubble* b = map.GetBubble(c.point);
    if (!b) continue;
    BubbleEventPtr e = b->OnBurn(map);
    if (!e) continue;
    e->ExcuteNext();
    ExecuteNextEvents({e});
    c.bubbleEvent = e;
    collideInfos.push_back(c);
  }
  // The fire bubble has no cell: a point off the grid keeps its burn from reading the
  // chain of whatever cell its default point names.
  shot->m_point = {-1, -1};
  BubbleEventPtr burnEvent = shot->OnBurn(map);
  // Asked for after all burns, so the drops reflect the board they leave behind.
  std::vector<BubbleEventPtr> dropEvents = FloatingDrops(map);
  ShotEnding ending = DecideEnding(map);
  RunDataCallback();
  PlayComboAndBanner(map, eng::Vector3{}, static_cast<int>(dropEvents.size()));
  DoMove(*shot, path);
  co_await FlyAndFire(std::move(collideInfos), true);

  if (burnEvent) burnEvent->Play();
  // The ending waits on this flag, so FinishShot starts only after the drop wave has reported its
  // end.
  if (!dropEvents.empty()) {
    EndFlagPtr dropEndFlag = MakeEndFlag();
    Start(PlayWaitBubbleEvents(dropEvents, dropEndFlag, true));
    co_await *dropEndFlag;
  }
  co_await FinishShot(map, std::move(ending));
}

}  // namespace Game
