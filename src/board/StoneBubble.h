#pragma once
// Only falls or breaks; its own reactions are not written yet, so it reacts as the base bubble.
#include "board/Bubble.h"

namespace Game {

class StoneBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "StoneBubble";
  StoneBubble() {
    m_bubbleType = 20;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
