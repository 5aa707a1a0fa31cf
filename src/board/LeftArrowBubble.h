#pragma once
// Arrow pointing left: strikes its row from the previous column down to 0.
#include "board/ArrowBubble.h"

namespace Game {

class LeftArrowBubble : public ArrowBubble {
 public:
  static constexpr const char* kClassName = "LeftArrowBubble";
  LeftArrowBubble() {
    m_bubbleType = 15;
    m_color = 0;
    m_isActive = true;
    direction = 0;
  }
  std::vector<Vector2Int> LinePoints(Vector2Int from) const override {
    std::vector<Vector2Int> c;
    for (int col = from.y - 1; col >= 0; --col) c.push_back({from.x, col});
    return c;
  }
  float EffectAngle() const override { return 90; }
  int NextType() const override { return 17; }
};

}  // namespace Game
