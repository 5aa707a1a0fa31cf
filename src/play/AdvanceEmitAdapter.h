#pragma once
// Levels 10 and up: the colours of small open groups near the bottom, re-picked once or twice against the waiting
// colours.
#include "play/EmitAdapter.h"

namespace Game {

class AdvanceEmitAdapter : public EmitAdapter {
 public:
  int GetNextColor(BubbleMap& bubbleMap, const Bubble* currentBubble, const Bubble* prepareBubble) override;
};

}  // namespace Game
