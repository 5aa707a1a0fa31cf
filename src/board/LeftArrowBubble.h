#pragma once
// Arrow pointing left.
#include "board/ArrowBubble.h"

namespace Game {

class LeftArrowBubble : public ArrowBubble {
 public:
  static constexpr const char* kClassName = "LeftArrowBubble";
  LeftArrowBubble() {
    m_bubbleType = 15;
    m_color = 0;
    m_isActive = true;
  }
};

}  // namespace Game
