#include "play/FireBubbleEmitHandler.h"

#include <algorithm>

#include "board/BubbleMap.h"

namespace Game {

void FireBubbleEmitHandler::Handle(BubbleMap& map, BubblePtr shot, std::function<void()> data,
                                   std::function<void()> end) {
  m_dataCallback = std::move(data);
  m_handleCallback = std::move(end);
  map.OnCalculateFireBubbleFinalPoint();
  std::vector<eng::Vector3> path = map.GetFireMovePathPositions();
  Start(OnBeginHandle(map, std::move(shot), std::move(path)));
}

eng::Routine FireBubbleEmitHandler::OnBeginHandle(BubbleMap& map, BubblePtr shot, std::vector<eng::Vector3> path) {
  m_path = path;
  m_shot = shot;
  std::vector<CollideInfo> burnList = map.GetFirePathColliderPoints(path);
  std::stable_sort(burnList.begin(), burnList.end(),
                   [](const CollideInfo& a, const CollideInfo& b) { return a.distance < b.distance; });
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
  std::vector<BubbleEventPtr> dropEvents = FloatingDrops(map);
  std::vector<BubbleEventPtr> endEvents = EndReactions(map);
  bool isOver = IsOver(map);
  std::vector<BubbleEventPtr> finalDropEvents;
  if (isOver) finalDropEvents = FinalDrops(map);
  if (auto data = std::move(m_dataCallback)) {
    m_dataCallback = nullptr;
    data();
  }
  PlayComboAndBanner(map, eng::Vector3{}, static_cast<int>(dropEvents.size()));
  DoMove(*shot, path);
  co_await FlyAndFire(std::move(collideInfos), true);

  if (burnEvent) burnEvent->Play();
  if (!dropEvents.empty()) {
    EndFlagPtr dropEndFlag = MakeEndFlag();
    Start(PlayWaitBubbleEvents(dropEvents, dropEndFlag, true));
    co_await *dropEndFlag;
  }
  if (!endEvents.empty()) Start(PlayBubbleEvents(endEvents, nullptr, true));
  if (!finalDropEvents.empty()) Start(PlayBubbleEvents(finalDropEvents, nullptr, true));
  co_await FinishShot(map, isOver);
}

}  // namespace Game
