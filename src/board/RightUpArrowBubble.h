#pragma once
// Arrow pointing up and right: strikes the above-right diagonal.
#include "board/ArrowBubble.h"

namespace Game {

class RightUpArrowBubble : public ArrowBubble {
 public:
  static constexpr const char* kClassName = "RightUpArrowBubble";
  RightUpArrowBubble() {
    m_bubbleType = 16;
    m_color = 0;
    m_isActive = true;
    direction = 3;
  }
  std::vector<Vector2Int> LinePoints(Vector2Int from) const override { return Diagonal(from, true); }
  float EffectAngle() const override { return -30; }
  int NextType() const override { return 14; }
};

}  // namespace Game
