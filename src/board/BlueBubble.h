#pragma once
// A plain blue bubble.
#include "board/ColorBubble.h"

namespace Game {

class BlueBubble : public ColorBubble {
 public:
  static constexpr const char* kClassName = "BlueBubble";
  BlueBubble() {
    m_bubbleType = 1;
    m_color = 1;
    m_isActive = true;
  }
};

}  // namespace Game
