#pragma once
// A plain green bubble.
#include "board/ColorBubble.h"

namespace Game {

class GreenBubble : public ColorBubble {
 public:
  static constexpr const char* kClassName = "GreenBubble";
  GreenBubble() {
    m_bubbleType = 4;
    m_color = 4;
    m_isActive = true;
  }
};

}  // namespace Game
