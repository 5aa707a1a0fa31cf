#pragma once
// The fire shot of the launcher: it never sits in a cell; level play burns the bubbles on
// its path and then burns the fire bubble itself, which vanishes where its flight ends.
#include "board/Bubble.h"
#include "board/EffectType.h"

namespace Game {

class FireBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "FireBubble";
  FireBubble() {
    m_bubbleType = 25;
    m_color = 0;
    m_isActive = false;
  }
  // Leaves the grid alone; the action releases the scene object with Pop and StarDrop.
  BubbleEventPtr OnBurn(BubbleMap& bubbleMap) override {
    auto self = Self<FireBubble>();
    auto e = MakeBubbleEvent();
    e->action = [self, &bubbleMap] {
      self->ReleaseEntity(bubbleMap);
      self->PlayEffects(bubbleMap, EffectType::Pop);
    };
    return e;
  }
};

}  // namespace Game
