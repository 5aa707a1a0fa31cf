#pragma once
// The plus bubble: adds 3 shots when touched or hit (reactions in part 2).
#include "board/Bubble.h"

namespace Game {

class JiaBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "JiaBubble";
  JiaBubble() {
    m_bubbleType = 11;
    m_color = 0;
    m_isActive = true;
  }
};

}  // namespace Game
