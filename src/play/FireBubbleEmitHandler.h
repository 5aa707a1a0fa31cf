#pragma once
// Resolves the fire skill bubble: its path is bent only by mirrors and walls, every bubble
// close to the path burns as the fire passes it, and it plays its own burn at the end of
// its flight without ever settling.
#include "play/BubbleEmitHandler.h"

namespace Game {

class FireBubbleEmitHandler : public BubbleEmitHandler {
 public:
  using BubbleEmitHandler::BubbleEmitHandler;

  void Handle(BubbleMap& bubbleMap, BubblePtr fireBubble, std::function<void()> handleDataCallback,
              std::function<void()> handleEndCallback) override;
  eng::Routine OnBeginHandle(BubbleMap& bubbleMap, BubblePtr emitBubble, std::vector<eng::Vector3> pathPositions);
};

}  // namespace Game
