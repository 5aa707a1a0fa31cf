#pragma once
// Blasts two rings around it when touched or hit; its own reactions are not written yet, so it reacts as the base bubble.
#include "board/Bubble.h"

namespace Game {

class BombBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "BombBubble";
  BombBubble() {
    m_bubbleType = 22;
    m_color = 0;
    m_isActive = true;
  }
};

}  // namespace Game
