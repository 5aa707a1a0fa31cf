/*
 * Works out everything a shot with its own clearing reaction does to the grid, then shows it. The
 * reactions, drops and ending are gathered as event lists before the shot flies; after the flight
 * the lists are played side by side, and FinishShot runs once their end flags are set.
 */
#include "play/LightningBubbleEmitHandler.h"

#include "board/BubbleMap.h"
#include "engine/core/Transform.h"

namespace Game {

eng::Routine LightningBubbleEmitHandler::DecideAndPlay(std::vector<eng::Vector3> path, BubbleMap& map, BubblePtr shot) {
  const Vector2Int F = map.m_finalPoint;
  bool scoring = false;
  std::vector<CollideInfo> collideInfos = BurnTransparent(map, path);
  std::vector<BubbleEventPtr> lightingEvents, collideEvents;
  if (map.IsBottomExit()) {
    lightingEvents.push_back(shot->OnStab(map));
  } else {
    // The shot has to be in the grid before OnCollide, as the check below compares the cell at F
    // with it.
    Settle(map, shot, F);
    BubbleEventPtr own = shot->OnCollide(map);
    if (!own && map.GetBubble(F) == shot.get()) {
      // No reaction of its own (a chained cell): the shot must not stay in the grid as a
      // skill bubble, so it is taken off as a stabbed shot.
      own = shot->OnStab(map);
    }
    lightingEvents.push_back(own);
    ExecuteNextEvents(lightingEvents);
    // Scoring hangs on follow-up events of the shot's own reaction, and must be known before
    // CollideNeighbours, which takes it.
    if (own && !own->nextEvents.empty()) scoring = true;
    collideEvents = CollideNeighbours(map, F, scoring, true);
  }
  // A combo of 2 becomes 3 on a scoring shot and 0 otherwise.
  map.comboCount = scoring ? map.comboCount + 1 : 0;
  ExecuteNextEvents(collideEvents);
  std::vector<BubbleEventPtr> dropEvents = FloatingDrops(map);
  ShotEnding ending = DecideEnding(map);
  RunDataCallback();
  DoMove(*shot, path);
  co_await FlyAndFire(std::move(collideInfos), false);

  eng::Vector3 shotPos = shot->transform() ? shot->transform()->position() : eng::Vector3{};
  EndFlagPtr lightingOverFlag = MakeEndFlag(), collideOverFlag = MakeEndFlag(), dropEndFlag = MakeEndFlag();
  Start(PlayWaitBubbleEvents(lightingEvents, lightingOverFlag, true));
  PlayComboAndBanner(map, shotPos, static_cast<int>(dropEvents.size()));
  if (!dropEvents.empty()) Start(PlayWaitBubbleEvents(dropEvents, dropEndFlag, true));
  Start(PlayWaitBubbleEvents(collideEvents, collideOverFlag, true));
  co_await *lightingOverFlag;
  co_await *collideOverFlag;
  // Same condition as the start above: without drops no routine holds dropEndFlag, and waiting for
  // it would never end.
  if (!dropEvents.empty()) co_await *dropEndFlag;
  co_await FinishShot(map, std::move(ending));
}

}  // namespace Game
