#pragma once
// A dragon: any removal frees it; it flies to the dragon counter and counts as saved.
// A dragon never falls, and no chain keeps it from being freed.
#include "board/ColorBubble.h"

namespace Game {

class DragonBubble : public ColorBubble {
 public:
  BubbleEventPtr OnBroken(BubbleMap& bubbleMap) override;
  BubbleEventPtr OnDrop(BubbleMap& bubbleMap) override { return OnBroken(bubbleMap); }
  BubbleEventPtr OnLightning(BubbleMap& bubbleMap) override { return OnBroken(bubbleMap); }
  BubbleEventPtr OnBurn(BubbleMap& bubbleMap) override { return OnBroken(bubbleMap); }
  BubbleEventPtr OnBomb(BubbleMap& bubbleMap) override { return OnBroken(bubbleMap); }
  BubbleEventPtr OnSameColor(BubbleMap& bubbleMap) override;

 private:
  BubbleEventPtr Free(BubbleMap& bubbleMap, bool popped);
};

}  // namespace Game
