#pragma once
// Mirror whose square is turned by -60 degrees.
#include "board/ReboundBubble.h"

namespace Game {

class ReboundBubbleRU : public ReboundBubble {
 public:
  static constexpr const char* kClassName = "ReboundBubbleRU";
  ReboundBubbleRU() {
    m_bubbleType = 31;
    m_color = 0;
    m_isActive = false;
  }
  Lines LinesAround(eng::Vector3 centre) const override { return TurnedSquare(centre, BodyAngle()); }
  float BodyAngle() const override { return -60; }
};

}  // namespace Game
