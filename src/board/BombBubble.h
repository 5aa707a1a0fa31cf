#pragma once
// Blasts the two rings of cells around it when the landed shot touches it, when a line or
// a blast reaches it and when it burns. Held by a link or end chain; a lock stays closed.
#include "board/Bubble.h"

namespace Game {

class BombBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "BombBubble";
  BombBubble() {
    m_bubbleType = 22;
    m_color = 0;
    m_isActive = true;
  }
  // The children play 0.1 s after the blast; the reached cells react in nextAction.
  BubbleEventPtr OnBroken(BubbleMap& bubbleMap) override;
  BubbleEventPtr OnCollide(BubbleMap& bubbleMap) override { return OnBroken(bubbleMap); }
};

}  // namespace Game
