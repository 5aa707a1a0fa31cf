#pragma once
// One of the six cells around a boss; its own reactions are not written yet, so it reacts as the base bubble.
#include "board/Bubble.h"

namespace Game {

class BossBodyBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "BossBodyBubble";
  BossBodyBubble() {
    m_bubbleType = 28;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
