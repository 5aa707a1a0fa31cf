#pragma once
// Lock pieces 1900 and 2000 (two templates, the body is never turned).
#include "board/LockChain.h"

namespace Game {

class LockAngleChain : public LockChain {
 public:
  void SetChainType(int chainType) override;
};

}  // namespace Game
