#pragma once
// Arrow pointing up and left.
#include "board/ArrowBubble.h"

namespace Game {

class LeftUpArrowBubble : public ArrowBubble {
 public:
  static constexpr const char* kClassName = "LeftUpArrowBubble";
  LeftUpArrowBubble() {
    m_bubbleType = 17;
    m_color = 0;
    m_isActive = true;
  }
};

}  // namespace Game
