#pragma once
// Chosen for no level: alternates blue and red.
#include "play/EmitAdapter.h"

namespace Game {

class CircleEmitAdapter : public EmitAdapter {
 public:
  int GetNextColor(BubbleMap& bubbleMap, const Bubble* currentBubble, const Bubble* prepareBubble) override;
};

}  // namespace Game
