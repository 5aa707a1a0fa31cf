#pragma once
// Resolves the bomb skill bubble with the lightning shot's routine; only the bomb's own
// reaction (what it reaches, its chain delay) differs.
#include "play/LightningBubbleEmitHandler.h"

namespace Game {

class BombBubbleEmitHandler : public LightningBubbleEmitHandler {
 public:
  using LightningBubbleEmitHandler::LightningBubbleEmitHandler;
};

}  // namespace Game
