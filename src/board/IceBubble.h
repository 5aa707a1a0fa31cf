#pragma once
// Ice: a group popping next to it thaws it into a plain bubble of the group's colour,
// placed in its cell at once; a chain on the cell stays over the new bubble.
#include "board/Bubble.h"

namespace Game {

class IceBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "IceBubble";
  IceBubble() {
    m_bubbleType = 18;
    m_color = 0;
    m_isActive = true;
  }
  // color is 1 to 5; any other value thaws nothing.
  BubbleEventPtr OnSameColorEffect(BubbleMap& bubbleMap, int color) override;
};

}  // namespace Game
