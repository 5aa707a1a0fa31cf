/*
 * Only sets its type, colour and flags; how it is freed comes from DragonBubble.
 */
#pragma once
// The blue dragon.
#include "board/DragonBubble.h"

namespace Game {

class DragonBlueBubble : public DragonBubble {
 public:
  static constexpr const char* kClassName = "DragonBlueBubble";
  DragonBlueBubble() {
    m_bubbleType = 6;
    m_color = 1;
    m_isActive = true;
    m_isDragon = true;
  }
};

}  // namespace Game
