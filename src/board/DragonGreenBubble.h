/*
 * Differs from the blue dragon only in class name, type and colour; DragonBubble does the freeing.
 */
#pragma once
// The green dragon.
#include "board/DragonBubble.h"

namespace Game {

class DragonGreenBubble : public DragonBubble {
 public:
  static constexpr const char* kClassName = "DragonGreenBubble";
  DragonGreenBubble() {
    m_bubbleType = 9;
    m_color = 4;
    m_isActive = true;
    m_isDragon = true;
  }
};

}  // namespace Game
