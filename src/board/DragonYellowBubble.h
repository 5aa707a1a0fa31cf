/*
 * Sets up the yellow dragon by overwriting four inherited fields in its constructor; DragonBubble
 * supplies the behaviour.
 */
#pragma once
// The yellow dragon.
#include "board/DragonBubble.h"

namespace Game {

class DragonYellowBubble : public DragonBubble {
 public:
  static constexpr const char* kClassName = "DragonYellowBubble";
  DragonYellowBubble() {
    m_bubbleType = 10;
    m_color = 5;
    m_isActive = true;
    m_isDragon = true;
  }
};

}  // namespace Game
