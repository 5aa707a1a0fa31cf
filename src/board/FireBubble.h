#pragma once
// Launcher bubble that burns through the board (reactions in part 2).
#include "board/Bubble.h"

namespace Game {

class FireBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "FireBubble";
  FireBubble() {
    m_bubbleType = 25;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
