#pragma once
// The plus bubble: touched, struck, blasted or burnt, its token flies to the launcher and adds 3 shots.
// Held by a link or end chain; a lock on its cell stays closed.
#include "board/Bubble.h"
#include "board/EffectType.h"
#include "board/MapEventType.h"

namespace Game {

class JiaBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "JiaBubble";
  JiaBubble() {
    m_bubbleType = 11;
    m_color = 0;
    m_isActive = true;
  }
  BubbleEventPtr OnBroken(BubbleMap& bubbleMap) override {
    return MakeShotTokenEvent(bubbleMap, EffectType::Add2, MapEventType::BUBBLE_ADD);
  }
  BubbleEventPtr OnCollide(BubbleMap& bubbleMap) override { return OnBroken(bubbleMap); }
};

}  // namespace Game
