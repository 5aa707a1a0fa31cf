#pragma once
// A plain purple bubble.
#include "board/ColorBubble.h"

namespace Game {

class PurpleBubble : public ColorBubble {
 public:
  static constexpr const char* kClassName = "PurpleBubble";
  PurpleBubble() {
    m_bubbleType = 2;
    m_color = 2;
    m_isActive = true;
  }
};

}  // namespace Game
