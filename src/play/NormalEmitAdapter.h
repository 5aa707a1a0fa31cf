#pragma once
// Chosen for no level: Advance without the open-group step.
#include "play/EmitAdapter.h"

namespace Game {

class NormalEmitAdapter : public EmitAdapter {
 public:
  int GetNextColor(BubbleMap& bubbleMap, const Bubble* currentBubble, const Bubble* prepareBubble) override;
};

}  // namespace Game
