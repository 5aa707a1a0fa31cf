#pragma once
// The last link of a chain line (2400 to 2900): holds its bubble; the opening ends here.
#include "board/Chain.h"

namespace Game {

class EndChain : public Chain {
 public:
  void SetChainType(int chainType) override;
};

}  // namespace Game
