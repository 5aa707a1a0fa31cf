#pragma once
// Launcher bubble that burns through the board; its own reactions are not written yet, so it reacts as the base bubble.
#include "board/Bubble.h"

namespace Game {

class FireBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "FireBubble";
  FireBubble() {
    m_bubbleType = 25;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
