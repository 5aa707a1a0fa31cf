#pragma once
// Mirror with horizontal lines.
#include "board/ReboundBubble.h"

namespace Game {

class ReboundBubbleH : public ReboundBubble {
 public:
  static constexpr const char* kClassName = "ReboundBubbleH";
  ReboundBubbleH() {
    m_bubbleType = 29;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
