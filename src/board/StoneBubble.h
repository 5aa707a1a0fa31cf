#pragma once
// Only falls or breaks (reactions in part 2).
#include "board/Bubble.h"

namespace Game {

class StoneBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "StoneBubble";
  StoneBubble() {
    m_bubbleType = 20;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
