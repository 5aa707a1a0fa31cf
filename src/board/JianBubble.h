#pragma once
// The minus bubble: takes 2 shots when touched or hit; its own reactions are not written yet, so it reacts as the base bubble.
#include "board/Bubble.h"

namespace Game {

class JianBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "JianBubble";
  JianBubble() {
    m_bubbleType = 12;
    m_color = 0;
    m_isActive = true;
  }
};

}  // namespace Game
