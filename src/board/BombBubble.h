#pragma once
// Blasts two rings around it when touched or hit (reactions in part 2).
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
};

}  // namespace Game
