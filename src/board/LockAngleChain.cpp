/*
 * Stores the chain id; 1900 and 2000 reset the body's turn.
 */
#include "board/LockAngleChain.h"

namespace Game {

void LockAngleChain::SetChainType(int t) {
  m_chainType = t;
  if (t == 1900 || t == 2000) TurnBody(0, 0, 0);
}

}  // namespace Game
