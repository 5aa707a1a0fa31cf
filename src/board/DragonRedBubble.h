/*
 * Sets up the red dragon by overwriting four inherited fields; behaviour is left to DragonBubble.
 */
#pragma once
// The red dragon.
#include "board/DragonBubble.h"

namespace Game {

class DragonRedBubble : public DragonBubble {
 public:
  static constexpr const char* kClassName = "DragonRedBubble";
  DragonRedBubble() {
    m_bubbleType = 8;
    m_color = 3;
    m_isActive = true;
    m_isDragon = true;
  }
};

}  // namespace Game
