#pragma once
// The boss: dies only by falling (reactions in part 2).
#include "board/Bubble.h"

namespace Game {

class BossBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "BossBubble";
  BossBubble() {
    m_bubbleType = 27;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
