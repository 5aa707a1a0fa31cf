#pragma once
// The boss: cannot be struck, burnt or blasted and dies only by falling (it pops where it
// hung); at the end of every sixth shot it drops two plain bubbles onto the board.
#include "board/Bubble.h"

namespace Game {

class BossBubble : public Bubble {
 public:
  static constexpr const char* kClassName = "BossBubble";
  BossBubble() {
    m_bubbleType = 27;
    m_color = 0;
    m_isActive = false;
  }
  int m_endCount = 0;  // end-of-shot steps seen

  void OnInit() override {}
  BubbleEventPtr OnDrop(BubbleMap& bubbleMap) override;
  BubbleEventPtr OnLightning(BubbleMap&) override { return nullptr; }
  BubbleEventPtr OnBurn(BubbleMap&) override { return nullptr; }
  BubbleEventPtr OnBomb(BubbleMap&) override { return nullptr; }
  // Every sixth call places two new plain bubbles at once (fewer when the board has no
  // free cell below its lowest bubbles); they show at the middle of their fog effects.
  BubbleEventPtr OnFireEnd(BubbleMap& bubbleMap) override;
};

}  // namespace Game
