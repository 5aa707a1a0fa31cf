#pragma once
// Stone: no colour; it leaves the board by falling or breaking and shatters on the ground at once.
#include "board/Bubble.h"
#include "board/EffectType.h"

namespace Game {

class StoneBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "StoneBubble";
  StoneBubble() {
    m_bubbleType = 20;
    m_color = 0;
    m_isActive = false;
  }
  // Falls like any bubble (its chain with it) but posts no ACTIVE_CLEAR.
  BubbleEventPtr OnDrop(BubbleMap& bubbleMap) override { return MakeFallEvent(bubbleMap, false); }

 protected:
  bool ShattersOnGround() const override { return true; }
  void DoOnGround(BubbleMap& bubbleMap) override { Shatter(bubbleMap, EffectType::PopStone, EffectType::DirtFade); }
};

}  // namespace Game
