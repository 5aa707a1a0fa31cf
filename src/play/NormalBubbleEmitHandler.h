#pragma once
// Resolves the shot of a plain colour bubble: burns the transparent bubbles on the path,
// settles the shot, pops its same-colour group of three or more ring by ring, lets the
// neighbours react, stabs the shot on a spine, drops what no longer hangs, recolours
// around the group, keeps the combo, shakes the board around a shot that stays, runs the
// end-of-shot reactions and tests the goal. A shot that leaves through the bottom is not
// settled: it is removed with its stab reaction.
#include "play/BubbleEmitHandler.h"

namespace Game {

class NormalBubbleEmitHandler : public BubbleEmitHandler {
 public:
  static constexpr float RingTime = 0.075f;

  using BubbleEmitHandler::BubbleEmitHandler;

  eng::Routine PlaySameColorBubbleEvents(std::vector<std::vector<BubbleEventPtr>> sameColorEventGroups,
                                         std::vector<BubbleEventPtr> effectEvents, EndFlagPtr overFlag,
                                         float ringTime = RingTime);
  // Whether a shot settling in row 98, column 6 without a group is stabbed there too;
  // kept for layouts authored with that rule, and nothing else refers to that cell.
  bool m_stabCell98x6 = true;

 protected:
  eng::Routine DecideAndPlay(std::vector<eng::Vector3> pathPositions, BubbleMap& bubbleMap,
                             BubblePtr emitBubble) override;
};

}  // namespace Game
