#pragma once
// The thorn bubble: pierces a shot landing next to it; its own reactions are not written yet, so it reacts as the base bubble.
#include "board/Bubble.h"

namespace Game {

class SpineBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "SpineBubble";
  SpineBubble() {
    m_bubbleType = 21;
    m_color = 0;
    m_isActive = false;
  }
};

}  // namespace Game
