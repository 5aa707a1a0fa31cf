#pragma once
// Mirror turned by -60 degrees.
#include "board/ReboundBubble.h"

namespace Game {

class ReboundBubbleRU : public ReboundBubble {
 public:
  static constexpr const char* kClassName = "ReboundBubbleRU";
  ReboundBubbleRU() {
    m_bubbleType = 31;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
