#pragma once
// A plain red bubble.
#include "board/ColorBubble.h"

namespace Game {

class RedBubble : public ColorBubble {
 public:
  static constexpr const char* kClassName = "RedBubble";
  RedBubble() {
    m_bubbleType = 3;
    m_color = 3;
    m_isActive = true;
  }
};

}  // namespace Game
