/*
 * Stores the chain id and turns the body to that id's angles; an unlisted id leaves the body
 * unturned.
 */
#include "board/EndChain.h"

namespace Game {

void EndChain::SetChainType(int t) {
  m_chainType = t;
  switch (t) {
    case 2400: TurnBody(0, 0, 0); break;
    case 2500: TurnBody(180, 180, 0); break;
    case 2600: TurnBody(180, -120, 0); break;
    case 2700: TurnBody(0, 60, 0); break;
    case 2800: TurnBody(180, 120, 0); break;
    case 2900: TurnBody(0, -60, 0); break;
    default: break;
  }
}

}  // namespace Game
