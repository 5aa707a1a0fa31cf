/*
 * Sets up the purple dragon by overwriting four inherited fields in its constructor; behaviour
 * comes from DragonBubble.
 */
#pragma once
// The purple dragon.
#include "board/DragonBubble.h"

namespace Game {

class DragonPurpleBubble : public DragonBubble {
 public:
  static constexpr const char* kClassName = "DragonPurpleBubble";
  DragonPurpleBubble() {
    m_bubbleType = 7;
    m_color = 2;
    m_isActive = true;
    m_isDragon = true;
  }
};

}  // namespace Game
