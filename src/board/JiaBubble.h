#pragma once
// The plus bubble: adds 3 shots when touched or hit; its own reactions are not written yet, so it reacts as the base bubble.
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
