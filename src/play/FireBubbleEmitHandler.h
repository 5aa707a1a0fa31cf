#pragma once
// Resolves the fire skill bubble: its path is bent only by mirrors and walls, every bubble
// close to the path burns as the fire passes it, and it plays its own burn at the end of
// its flight without ever settling.
#include "play/BubbleEmitHandler.h"

namespace Game {

class FireBubbleEmitHandler : public BubbleEmitHandler {
 public:
  using BubbleEmitHandler::BubbleEmitHandler;

 protected:
  eng::Routine DecideAndPlay(std::vector<eng::Vector3> pathPositions, BubbleMap& bubbleMap,
                             BubblePtr emitBubble) override;
  // Bent only by mirrors and walls; the fire never settles.
  std::vector<eng::Vector3> FindFlightPath(BubbleMap& bubbleMap) override;
};

}  // namespace Game
