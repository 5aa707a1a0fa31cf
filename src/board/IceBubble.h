#pragma once
// Thaws into the colour of a pop next to it; its own reactions are not written yet, so it reacts as the base bubble.
#include "board/Bubble.h"

namespace Game {

class IceBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "IceBubble";
  IceBubble() {
    m_bubbleType = 18;
    m_color = 0;
    m_isActive = true;
  }
};

}  // namespace Game
