#pragma once
// One of the six cells around a boss (reactions in part 2).
#include "board/Bubble.h"

namespace Game {

class BossBodyBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "BossBodyBubble";
  BossBodyBubble() {
    m_bubbleType = 28;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
