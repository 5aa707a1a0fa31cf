#pragma once
// A colour bubble that draws a colour 1 to 5 when made (the new colour after every shot
// is not written yet).
#include "board/ColorBubble.h"

namespace Game {

class RandomBubble : public ColorBubble {
 public:
  static constexpr const char* kClassName = "RandomBubble";
  RandomBubble();
  // Sets and shows the colour.
  void InitColor(int color) { m_color = color; }
  void Init(BubbleMap& bubbleMap) override { (void)bubbleMap; }
  using Bubble::Init;
};

}  // namespace Game
