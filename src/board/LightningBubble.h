#pragma once
// Strikes its whole row when touched or hit; its own reactions are not written yet, so it reacts as the base bubble.
#include "board/Bubble.h"

namespace Game {

class LightningBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "LightningBubble";
  LightningBubble() {
    m_bubbleType = 13;
    m_color = 0;
    m_isActive = true;
  }
};

}  // namespace Game
