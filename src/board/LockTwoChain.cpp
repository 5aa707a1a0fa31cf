/*
 * Stores the chain id and turns the body to match; unlisted ids leave it unturned.
 */
#include "board/LockTwoChain.h"

namespace Game {

void LockTwoChain::SetChainType(int t) {
  m_chainType = t;
  switch (t) {
    case 1000: TurnBody(0, 0, 0); break;
    case 1100: TurnBody(0, -60, 0); break;
    case 1200: TurnBody(0, 60, 0); break;
    default: break;
  }
}

}  // namespace Game
