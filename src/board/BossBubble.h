#pragma once
// The boss: dies only by falling; its own reactions are not written yet, so it reacts as the base bubble.
#include "board/Bubble.h"

namespace Game {

class BossBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "BossBubble";
  BossBubble() {
    m_bubbleType = 27;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
