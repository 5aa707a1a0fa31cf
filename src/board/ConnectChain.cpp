/*
 * Opens a link and collects the openings of the two neighbours along its line as follow-up events,
 * so one call unravels a whole line.
 */
#include "board/ConnectChain.h"

#include "board/BubbleMap.h"

namespace Game {

void ConnectChain::SetChainType(int t) {
  m_chainType = t;
  switch (t) {
    case 2100: TurnBody(0, 0, 0); break;
    case 2200: TurnBody(180, -120, 0); break;
    case 2300: TurnBody(0, 60, 0); break;
    default: break;
  }
}

BubbleEventPtr ConnectChain::OnUnLock(BubbleMap& m) {
  // Must precede the neighbour calls: two adjoining links would otherwise find and open each other
  // without end.
  m.ClearChain(m_point);
  auto e = MakeBubbleEvent();
  e->action = [this, &m] {
    Release(m);
    PlayChainEffect(m);
  };
  auto add = [&e](BubbleEventPtr child) {
    // An empty neighbour cell yields null and adds nothing.
    if (child) e->nextEvents.push_back(std::move(child));
  };
  switch (m_chainType) {
    case 2300:
      add(OnUnLockChainRightUp(m));
      add(OnUnLockChainLeftDown(m));
      break;
    case 2200:
      add(OnUnLockChainLeftUp(m));
      add(OnUnLockChainRightDown(m));
      break;
    case 2100:
      add(OnUnLockChainLeft(m));
      add(OnUnLockChainRight(m));
      break;
    default: break;
  }
  return e;
}

}  // namespace Game
