#pragma once
// A shot passes through it and breaks it.
#include "board/Bubble.h"

namespace Game {

class TransparentBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "TransparentBubble";
  TransparentBubble() {
    m_bubbleType = 32;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
