#pragma once
// The thorn bubble: pierces a shot landing next to it (reactions in part 2).
#include "board/Bubble.h"

namespace Game {

class SpineBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "SpineBubble";
  SpineBubble() {
    m_bubbleType = 21;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
