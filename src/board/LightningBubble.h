#pragma once
// Strikes its whole row when touched or hit (reactions in part 2).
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
};

}  // namespace Game
