#pragma once
// The base of the shot handlers: a handler decides a shot's whole outcome on the grid in
// one step, flies the bubble along the aim path, plays the bubble events in timed waves and
// reports the end of the turn. This class holds what they share: the flight, the cells
// passed during it, the wave players, the early running of next actions and the left-shot
// bonus of a won level.
#include <functional>
#include <vector>

#include "board/Bubble.h"
#include "board/BubbleEvent.h"
#include "engine/core/Routine.h"
#include "engine/motion/Tween.h"
#include "framework/core/BaseObject.h"
#include "play/CollideInfo.h"
#include "play/EndFlag.h"
#include "play/MoveInfo.h"
#include "play/ShotContext.h"

namespace Game {

class BubbleMap;

class BubbleEmitHandler : public Framework::BaseObject {
 public:
  static constexpr float STEP_TIME = 0.05f;
  static constexpr float EmitSpeed = 21.0f;
  // Delay of the shot waves that wait for their list's actions (PlayWaitBubbleEvents).
  static constexpr float WaitTail = 0.4f;

  explicit BubbleEmitHandler(ShotContext& context) : m_context(context) {}
  ~BubbleEmitHandler() override = default;

  MoveInfo m_moveInfo;

  // Called once per shot. Stores the callbacks, asks the kind for its landing and flight
  // path and starts its resolution routine; returns at once. The data callback runs once the
  // grid holds the outcome; the end callback runs last, after every wave and landing.
  void Handle(BubbleMap& bubbleMap, BubblePtr fireBubble, std::function<void()> handleDataCallback,
              std::function<void()> handleEndCallback);
  // The resolution routine of one shot along a known path (Handle starts it).
  eng::Routine OnBeginHandle(std::vector<eng::Vector3> pathPositions, BubbleMap& bubbleMap, BubblePtr emitBubble);

  void DoMove(Bubble& emitBubble, const std::vector<eng::Vector3>& pathPositions);
  // Runs the next actions of the events and all their descendants, generation by generation.
  static void ExecuteNextEvents(const std::vector<BubbleEventPtr>& bubbleEvents);

  eng::Routine PlayBubbleEvents(std::vector<BubbleEventPtr> bubbleEvents, EndFlagPtr overFlag, bool isInSameTime);
  eng::Routine PlayWaitBubbleEvents(std::vector<BubbleEventPtr> bubbleEvents, EndFlagPtr overFlag, bool isInSameTime);
  eng::Routine PlayNextBubbleEvents(std::vector<BubbleEventPtr> bubbleEvents, float effectWaitTime, EndFlagPtr overFlag,
                                    bool isInSameTime);
  eng::Routine PlayLeftBubbleEvents(BubbleMap& bubbleMap);

  // Starts a routine in the level's scope.
  void Start(eng::Routine routine);

 protected:
  // What every kind decides last, once its own reactions are on the grid.
  struct ShotEnding {
    std::vector<BubbleEventPtr> endEvents;        // end-of-shot reactions
    bool isOver = false;                          // the level's goal is met
    std::vector<BubbleEventPtr> finalDropEvents;  // the clearance of a won grid
  };

  // The kind's landing query: sets the map's final point and returns the flight path.
  // Called by Handle before the routine starts. The default is the settling shot's, which
  // transparent bubbles let through.
  virtual std::vector<eng::Vector3> FindFlightPath(BubbleMap& bubbleMap);
  // The kind's deciding and playing steps: puts the whole outcome on the grid, runs the
  // data callback (RunDataCallback), flies the shot, plays its waves and ends with
  // FinishShot. m_path and m_shot are set when it is called.
  virtual eng::Routine DecideAndPlay(std::vector<eng::Vector3> pathPositions, BubbleMap& bubbleMap,
                                     BubblePtr emitBubble) = 0;

  static ShotEnding DecideEnding(BubbleMap& bubbleMap);
  // Runs the data callback if it has not run yet.
  void RunDataCallback();
  // Cells passed during the flight: sorted by distance, each fired once the bubble has
  // flown its distance; the rest fire after the landing, nearest first unless farthestFirst.
  eng::Routine FlyAndFire(std::vector<CollideInfo> collideInfos, bool farthestFirst);
  void FireCell(const CollideInfo& info);
  float TravelledDistance(const Bubble& emitBubble, const std::vector<eng::Vector3>& path) const;
  // The shared tail: waits for the board's running events, the shot's falls and (won
  // level) the left-shot bonus and its landings, then the end callback.
  eng::Routine FinishShot(BubbleMap& bubbleMap, bool isOver);
  // Starts the ending's waves, then FinishShot.
  eng::Routine FinishShot(BubbleMap& bubbleMap, ShotEnding ending);
  // Goal test of the level's pass type and, when met, the clearance of the whole grid.
  static bool IsOver(const BubbleMap& bubbleMap);
  static std::vector<BubbleEventPtr> FinalDrops(BubbleMap& bubbleMap);
  static std::vector<BubbleEventPtr> FloatingDrops(BubbleMap& bubbleMap);
  static std::vector<BubbleEventPtr> EndReactions(BubbleMap& bubbleMap);
  // The neighbour reactions of the landed shot; sets scoring when a counting kind reacted.
  static std::vector<BubbleEventPtr> CollideNeighbours(BubbleMap& bubbleMap, Vector2Int point, bool& scoring,
                                                       bool skipNull);
  // Burns the transparent bubbles on the path, nearest first.
  static std::vector<CollideInfo> BurnTransparent(BubbleMap& bubbleMap, const std::vector<eng::Vector3>& path);
  void PlayComboAndBanner(BubbleMap& bubbleMap, eng::Vector3 comboPosition, int dropCount);
  void Settle(BubbleMap& bubbleMap, const BubblePtr& shot, Vector2Int point);

  ShotContext& m_context;
  std::function<void()> m_dataCallback;
  std::function<void()> m_handleCallback;
  std::vector<eng::Vector3> m_path;
  BubblePtr m_shot;
  int m_bonusInAir = 0;
  float m_shotStart = 0;
  std::vector<eng::TweenPtr> m_bonusMoves;
};

}  // namespace Game
