#pragma once
// Lock pieces 1000, 1100 and 1200.
#include "board/LockChain.h"

namespace Game {

class LockTwoChain : public LockChain {
 public:
  void SetChainType(int chainType) override;
};

}  // namespace Game
