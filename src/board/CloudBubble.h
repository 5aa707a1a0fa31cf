#pragma once
// Holds up the group it belongs to as if it hung from the top row; pops when the shot
// touches it, when it is struck and when it falls.
#include "board/Bubble.h"

namespace Game {

class CloudBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "CloudBubble";
  CloudBubble() { m_bubbleType = 26; }
  // A chain on the cell stays in place.
  BubbleEventPtr OnDrop(BubbleMap& bubbleMap) override;
  // Nothing under a link; a lock stays closed.
  BubbleEventPtr OnCollide(BubbleMap& bubbleMap) override;
  // Nothing under a link; a lock opens.
  BubbleEventPtr OnLightning(BubbleMap& bubbleMap) override { return Strike(bubbleMap); }
  BubbleEventPtr OnBurn(BubbleMap& bubbleMap) override { return Strike(bubbleMap); }
  BubbleEventPtr OnBomb(BubbleMap& bubbleMap) override { return Strike(bubbleMap); }

 private:
  BubbleEventPtr Strike(BubbleMap& bubbleMap);
  BubbleEventPtr PopEvent(BubbleMap& bubbleMap);
};

}  // namespace Game
