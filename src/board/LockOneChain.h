#pragma once
// Lock pieces 1300 to 1800.
#include "board/LockChain.h"

namespace Game {

class LockOneChain : public LockChain {
 public:
  void SetChainType(int chainType) override;
};

}  // namespace Game
