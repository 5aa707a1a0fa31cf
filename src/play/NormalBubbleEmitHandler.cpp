/*
 * Decides the whole outcome of a colour shot on the grid first and plays it afterwards. Each step
 * of DecideAndPlay changes or reads the map that the step before it left, and stores its visible
 * result as events, so the order of the steps is part of the rules. Once the ending is decided,
 * the shot flies and the stored lists are started together. Only the same-colour, neighbour and
 * drop lists hold back FinishShot, through their end flags.
 */
#include "play/NormalBubbleEmitHandler.h"

#include <algorithm>

#include "board/BubbleKinds.h"
#include "board/BubbleMap.h"
#include "engine/core/Transform.h"
#include "play/EffectIds.h"
#include "play/LevelEffectController.h"

namespace Game {

eng::Routine NormalBubbleEmitHandler::DecideAndPlay(std::vector<eng::Vector3> path, BubbleMap& map, BubblePtr shot) {
  const Vector2Int F = map.m_finalPoint;
  const bool bottomExit = map.IsBottomExit();
  std::vector<std::vector<BubbleEventPtr>> sameColorEventGroups;
  std::vector<BubbleEventPtr> effectEvents, collideEvents, spineEvents, dropEvents, shakeEvents;
  bool scoring = false;

  // 1. Transparent bubbles on the path.
  std::vector<CollideInfo> collideInfos = BurnTransparent(map, path);

  if (bottomExit) {
    // Nothing to settle: the shot is taken off with its stab reaction.
    spineEvents.push_back(shot->OnStab(map));
  } else {
    // 2. Settle.
    Settle(map, shot, F);
    // 3. Same-colour group.
    int count = 0;
    // Filled by the search together with count; the cells are kept because step 7 needs the
    // group's outline after its bubbles have reacted.
    std::vector<Vector2Int> groupCells;
    BubbleMap::Rings rings = map.GetEqualBubblePointsWithLength(F, count, groupCells);
    if (count >= 3) {
      sameColorEventGroups.reserve(rings.size());
      for (auto& ring : rings) {
        std::vector<BubbleEventPtr> list;
        list.reserve(ring.size());
        for (Vector2Int p : ring) {
          Bubble* b = map.GetBubble(p);
          // An empty cell leaves a null entry, so a list has as many entries as its ring has
          // cells.
          list.push_back(b ? b->OnSameColor(map) : nullptr);
        }
        sameColorEventGroups.push_back(std::move(list));
      }
      // Set before the neighbours react, because CollideNeighbours is told whether the shot
      // scored.
      scoring = true;
    }
    // 4. Neighbours.
    collideEvents = CollideNeighbours(map, F, scoring, true);
    ExecuteNextEvents(collideEvents);
    // 5. Thorn stab.
    if (count <= 2) {
      // F is looked up again for each spine, so once the cell is empty a second spine next to it
      // adds no further stab.
      for (Vector2Int n : map.GetSurroundPoints(F)) {
        if (dynamic_cast<SpineBubble*>(map.GetBubble(n)) && map.GetBubble(F)) spineEvents.push_back(shot->OnStab(map));
      }
      if (m_stabCell98x6 && F.x == 98 && F.y == 6 && map.GetBubble(F)) spineEvents.push_back(shot->OnStab(map));
    }
    // 6 (after the recolouring cells are known). Floating bubbles.
    dropEvents = FloatingDrops(map);
    // 7. Recolouring around the popped group.
    if (count >= 3) {
      // The lookup comes after the drops: a border cell that is empty by now gets no recolouring
      // event.
      for (Vector2Int p : BubbleMap::GetGroupBorderPoints(groupCells))
        if (Bubble* b = map.GetBubble(p)) effectEvents.push_back(b->OnSameColorEffect(map, shot->m_color));
    }
  }
  // The branch above was skipped for a bottom exit, so its floating bubbles are collected here;
  // either way this happens before the ending is decided.
  if (bottomExit) dropEvents = FloatingDrops(map);
  // 8. Combo.
  map.comboCount = scoring ? map.comboCount + 1 : 0;
  // 9. Shake around a shot that stays.
  if (!bottomExit && map.GetBubble(F) == shot.get()) {
    // The last argument grows with the distance: 1 for the shot itself, then 2, 3 and 4 for the
    // cells of around[0], around[1] and around[2].
    shakeEvents.push_back(shot->OnShake(map, shot.get(), 1));
    BubbleMap::Rings around = map.GetSurroundPointsWithLength(F, 3);
    for (size_t t = 0; t < around.size() && t < 3; ++t) {
      for (Vector2Int p : around[t]) {
        if (Bubble* b = map.GetBubble(p)) shakeEvents.push_back(b->OnShake(map, shot.get(), static_cast<int>(t) + 2));
      }
    }
  }
  // 10, 11. End-of-shot reactions and the goal.
  ShotEnding ending = DecideEnding(map);
  // 12. The grid is final: data callback next frame, flight now.
  DoMove(*shot, path);
  // The move has already begun, so the frame waited here delays the data callback but not the
  // start of the flight.
  co_await eng::NextFrame{};
  RunDataCallback();

  co_await FlyAndFire(std::move(collideInfos), false);

  eng::Vector3 shotPos = shot->transform() ? shot->transform()->position() : eng::Vector3{};
  PlayComboAndBanner(map, shotPos, static_cast<int>(dropEvents.size()));
  EndFlagPtr sameColorOverFlag = MakeEndFlag(), collideOverFlag = MakeEndFlag(), dropEndFlag = MakeEndFlag();
  // Taken once, so that starting a list and waiting for it follow the same answer; a flag whose
  // routine was never started would hold the shot forever.
  bool hadGroups = !sameColorEventGroups.empty(), hadCollide = !collideEvents.empty(), hadDrops = !dropEvents.empty();
  if (hadGroups) Start(PlaySameColorBubbleEvents(sameColorEventGroups, effectEvents, sameColorOverFlag));
  if (hadCollide) Start(PlayWaitBubbleEvents(collideEvents, collideOverFlag, true));
  // Played without a flag: neither the stab nor the shake below delays FinishShot.
  if (!spineEvents.empty()) Start(PlayBubbleEvents(spineEvents, nullptr, true));
  if (hadDrops) Start(PlayWaitBubbleEvents(dropEvents, dropEndFlag, true));
  if (!shakeEvents.empty()) {
    map.PlaySfx("Audio/game/no_clear");
    if (m_context.effects && shot->transform())
      m_context.effects->PlayEffect(shot->transform(), EffectIds::BubbleShake, shotPos, eng::Vector3{});
    Start(PlayBubbleEvents(shakeEvents, nullptr, true));
  }
  if (hadGroups) co_await *sameColorOverFlag;
  if (hadCollide) co_await *collideOverFlag;
  if (hadDrops) co_await *dropEndFlag;
  co_await FinishShot(map, std::move(ending));
}

// Starts the rings ringTime apart without waiting for a ring's events to end. With three rings at
// 0.075 s they start at about 0, 0.075 and 0.15 s, and the recolouring at 0.225 s. The lists are
// taken by value, so they live in the routine across its waits. Without rings the recolouring
// starts at once.
eng::Routine NormalBubbleEmitHandler::PlaySameColorBubbleEvents(std::vector<std::vector<BubbleEventPtr>> groups,
                                                                std::vector<BubbleEventPtr> effectEvents,
                                                                EndFlagPtr flag, float ringTime) {
  for (auto& ring : groups) {
    Start(PlayBubbleEvents(ring, nullptr, true));
    co_await eng::WaitForSeconds{ringTime};
  }
  Start(PlayBubbleEvents(effectEvents, nullptr, true));
  // Set as soon as the recolouring has started, so the waiting shot goes on while those events may
  // still be playing.
  if (flag) flag->isEnd = true;
  co_await eng::NextFrame{};
}

}  // namespace Game
