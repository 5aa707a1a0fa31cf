#pragma once
// One of the six cells around a boss: cannot be struck, burnt or blasted; when its group
// falls it vanishes on the spot without sound, effect or score.
#include "board/Bubble.h"

namespace Game {

class BossBodyBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "BossBodyBubble";
  BossBodyBubble() {
    m_bubbleType = 28;
    m_color = 0;
    m_isActive = false;
  }
  void OnInit() override {}
  BubbleEventPtr OnDrop(BubbleMap& bubbleMap) override {
    auto self = Self<BossBodyBubble>();
    RemoveFromGrid(bubbleMap);
    auto e = MakeBubbleEvent();
    e->action = [self, &bubbleMap] { self->ReleaseEntity(bubbleMap); };
    return e;
  }
  BubbleEventPtr OnLightning(BubbleMap&) override { return nullptr; }
  BubbleEventPtr OnBurn(BubbleMap&) override { return nullptr; }
  BubbleEventPtr OnBomb(BubbleMap&) override { return nullptr; }
};

}  // namespace Game
