#pragma once
// Arrow pointing up and right.
#include "board/ArrowBubble.h"

namespace Game {

class RightUpArrowBubble : public ArrowBubble {
 public:
  static constexpr const char* kClassName = "RightUpArrowBubble";
  RightUpArrowBubble() {
    m_bubbleType = 16;
    m_color = 0;
    m_isActive = true;
  }
};

}  // namespace Game
