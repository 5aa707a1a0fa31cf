#pragma once
// Strikes its whole row when the landed shot touches it, when a line or a blast reaches it
// and when it burns; no chain holds it, and a chain on its cell stays in place.
#include "board/Bubble.h"

namespace Game {

class LightningBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "LightningBubble";
  LightningBubble() {
    m_bubbleType = 13;
    m_color = 0;
    m_isActive = true;
  }
  // The row is struck nearest first, the right cell before the left at each distance.
  BubbleEventPtr OnBroken(BubbleMap& bubbleMap) override;
  BubbleEventPtr OnCollide(BubbleMap& bubbleMap) override { return OnBroken(bubbleMap); }
};

}  // namespace Game
