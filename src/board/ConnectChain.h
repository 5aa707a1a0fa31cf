#pragma once
// A link of a chain line (2100 to 2300): holds its bubble; opens and passes the opening on.
#include "board/Chain.h"

namespace Game {

class ConnectChain : public Chain {
 public:
  void SetChainType(int chainType) override;
  BubbleEventPtr OnUnLock(BubbleMap& bubbleMap) override;
};

}  // namespace Game
