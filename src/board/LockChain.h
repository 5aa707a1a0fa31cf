#pragma once
// The lock head of a chain line: holds nothing itself; opening it opens the links it
// points to, wave by wave.
#include "board/Chain.h"

namespace Game {

class LockChain : public Chain {
 public:
  LockChain() { m_isLock = true; }
  BubbleEventPtr OnUnLock(BubbleMap& bubbleMap) override;
};

}  // namespace Game
