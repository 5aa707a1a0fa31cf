#pragma once
// Mirror with horizontal faces: the bottom and top edges of a square of half-side W.
#include "board/ReboundBubble.h"

namespace Game {

class ReboundBubbleH : public ReboundBubble {
 public:
  static constexpr const char* kClassName = "ReboundBubbleH";
  ReboundBubbleH() {
    m_bubbleType = 29;
    m_color = 0;
    m_isActive = false;
  }
  Lines LinesAround(eng::Vector3 centre) const override { return TurnedSquare(centre, BodyAngle()); }
  float BodyAngle() const override { return 0; }
};

}  // namespace Game
