#include "board/LockOneChain.h"

namespace Game {

void LockOneChain::SetChainType(int t) {
  m_chainType = t;
  // Pieces are reused across types, so every type sets the flip either way.
  switch (t) {
    case 1300: TurnBody(0, 180, -1); break;
    case 1400: TurnBody(0, 0, 1); break;
    case 1500: TurnBody(0, 120, -1); break;
    case 1600: TurnBody(0, 60, 1); break;
    case 1700: TurnBody(180, 120, 1); break;
    case 1800: TurnBody(0, -60, 1); break;
    default: break;
  }
}

}  // namespace Game
