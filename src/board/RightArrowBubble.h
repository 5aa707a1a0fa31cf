#pragma once
// Arrow pointing right: strikes its row from the next column up to 11.
#include "board/ArrowBubble.h"

namespace Game {

class RightArrowBubble : public ArrowBubble {
 public:
  static constexpr const char* kClassName = "RightArrowBubble";
  RightArrowBubble() {
    m_bubbleType = 14;
    m_color = 0;
    m_isActive = true;
    direction = 1;
  }
  std::vector<Vector2Int> LinePoints(Vector2Int from) const override {
    std::vector<Vector2Int> c;
    for (int col = from.y + 1; col < 12; ++col) c.push_back({from.x, col});
    return c;
  }
  float EffectAngle() const override { return -90; }
  int NextType() const override { return 15; }
};

}  // namespace Game
