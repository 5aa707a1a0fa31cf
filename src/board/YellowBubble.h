#pragma once
// A plain yellow bubble.
#include "board/ColorBubble.h"

namespace Game {

class YellowBubble : public ColorBubble {
 public:
  static constexpr const char* kClassName = "YellowBubble";
  YellowBubble() {
    m_bubbleType = 5;
    m_color = 5;
    m_isActive = true;
  }
};

}  // namespace Game
