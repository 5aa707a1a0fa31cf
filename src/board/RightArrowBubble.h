#pragma once
// Arrow pointing right.
#include "board/ArrowBubble.h"

namespace Game {

class RightArrowBubble : public ArrowBubble {
 public:
  static constexpr const char* kClassName = "RightArrowBubble";
  RightArrowBubble() {
    m_bubbleType = 14;
    m_color = 0;
    m_isActive = true;
  }
};

}  // namespace Game
