#pragma once
// Resolves the lightning skill bubble: the landed shot's own reaction clears its cell and
// reaches other bubbles; then neighbours, drops, end-of-shot reactions and the goal as for
// a normal shot. The bomb shot runs the same routine (BombBubbleEmitHandler).
#include "play/BubbleEmitHandler.h"

namespace Game {

class LightningBubbleEmitHandler : public BubbleEmitHandler {
 public:
  using BubbleEmitHandler::BubbleEmitHandler;

 protected:
  eng::Routine DecideAndPlay(std::vector<eng::Vector3> pathPositions, BubbleMap& bubbleMap,
                             BubblePtr emitBubble) override;
};

}  // namespace Game
