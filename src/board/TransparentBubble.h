#pragma once
// Transparent: the aim passes through it, and the passing shot burns it (the base break:
// under a link or end chain it stays, and then the shot cannot pass it).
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
