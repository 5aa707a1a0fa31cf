#pragma once
// Arrow pointing up and left: strikes the above-left diagonal.
#include "board/ArrowBubble.h"

namespace Game {

class LeftUpArrowBubble : public ArrowBubble {
 public:
  static constexpr const char* kClassName = "LeftUpArrowBubble";
  LeftUpArrowBubble() {
    m_bubbleType = 17;
    m_color = 0;
    m_isActive = true;
    direction = 2;
  }
  std::vector<Vector2Int> LinePoints(Vector2Int from) const override { return Diagonal(from, false); }
  float EffectAngle() const override { return 30; }
  int NextType() const override { return 16; }
};

}  // namespace Game
