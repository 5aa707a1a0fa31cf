#pragma once
// Levels 1 to 9: the colours of the three lowest rows, one waiting colour avoided each.
#include "play/EmitAdapter.h"

namespace Game {

class EasyEmitAdapter : public EmitAdapter {
 public:
  int GetNextColor(BubbleMap& bubbleMap, const Bubble* currentBubble, const Bubble* prepareBubble) override;
};

}  // namespace Game
