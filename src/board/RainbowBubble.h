#pragma once
// Launcher bubble that pops with every colour group it touches.
#include "board/Bubble.h"

namespace Game {

class RainbowBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "RainbowBubble";
  RainbowBubble() {
    m_bubbleType = 24;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
