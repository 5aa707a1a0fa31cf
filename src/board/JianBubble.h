#pragma once
// The minus bubble: touched, struck, blasted or burnt, its token flies to the launcher and takes 2 shots.
// Held by a link or end chain; a lock on its cell stays closed.
#include "board/Bubble.h"
#include "board/EffectType.h"
#include "board/MapEventType.h"

namespace Game {

class JianBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "JianBubble";
  JianBubble() {
    m_bubbleType = 12;
    m_color = 0;
    m_isActive = true;
  }
  BubbleEventPtr OnBroken(BubbleMap& bubbleMap) override {
    return MakeShotTokenEvent(bubbleMap, EffectType::Del2, MapEventType::BUBBLE_DEL);
  }
  BubbleEventPtr OnCollide(BubbleMap& bubbleMap) override { return OnBroken(bubbleMap); }
};

}  // namespace Game
