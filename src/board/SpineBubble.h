#pragma once
// Spine: no colour; it pierces a shot that lands next to it and pops nothing (level play stabs the shot), leaves by
// falling or breaking and shatters on the ground at once.
#include "board/Bubble.h"
#include "board/EffectType.h"

namespace Game {

class SpineBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "SpineBubble";
  SpineBubble() {
    m_bubbleType = 21;
    m_color = 0;
    m_isActive = false;
  }
  // Falls like any bubble (its chain with it) but posts no ACTIVE_CLEAR.
  BubbleEventPtr OnDrop(BubbleMap& bubbleMap) override { return MakeFallEvent(bubbleMap, false); }

 protected:
  bool ShattersOnGround() const override { return true; }
  void DoOnGround(BubbleMap& bubbleMap) override { Shatter(bubbleMap, EffectType::PopSpine, EffectType::DirtFade); }
};

}  // namespace Game
