#pragma once
// Resolves the rainbow skill bubble: it pops itself where it lands and, for each of the
// five colours, every bubble of that colour joined to its landing cell, whatever the group
// size; the five groups burst together, each ring by ring.
#include "play/NormalBubbleEmitHandler.h"

namespace Game {

class RainbowBubbleEmitHandler : public NormalBubbleEmitHandler {
 public:
  static constexpr float RainbowRingTime = 0.05f;

  using NormalBubbleEmitHandler::NormalBubbleEmitHandler;

 protected:
  eng::Routine DecideAndPlay(std::vector<eng::Vector3> pathPositions, BubbleMap& bubbleMap,
                             BubblePtr emitBubble) override;
};

}  // namespace Game
