/*
 * Opens a lock by clearing its cell at once and returning an event: the action plays the sound and
 * releases the piece, and nextEvents holds the links it points to.
 */
#include "board/LockChain.h"

#include "board/BubbleMap.h"
#include "board/ChainType.h"

namespace Game {

BubbleEventPtr LockChain::OnUnLock(BubbleMap& m) {
  // The cell is emptied before the neighbours are looked at, so a walk back finds nothing.
  m.ClearChain(m_point);
  auto e = MakeBubbleEvent();
  // Captures this without ownership, so the chain object must still exist when the action runs.
  e->action = [this, &m] {
    m.PlaySfx("Audio/game/chain_unlock");
    Release(m);
  };
  auto& kids = e->nextEvents;
  using namespace ChainType;
  // The neighbours are opened during this call, not when the action runs. A two-way lock adds two
  // events, a one-way lock one; LOCK_LEFT_ONE adds just the left. Other types open only
  // themselves.
  switch (m_chainType) {
    case LOCK_LEFT_RIGHT_TWO:
      kids.push_back(OnUnLockChainLeft(m));
      kids.push_back(OnUnLockChainRight(m));
      break;
    case LOCK_LEFTUP_RIGHTDOWN_TWO:
      kids.push_back(OnUnLockChainLeftUp(m));
      kids.push_back(OnUnLockChainRightDown(m));
      break;
    case LOCK_LEFTDOWN_RIGHTUP_TWO:
      kids.push_back(OnUnLockChainLeftDown(m));
      kids.push_back(OnUnLockChainRightUp(m));
      break;
    case LOCK_LEFT_ONE: kids.push_back(OnUnLockChainLeft(m)); break;
    case LOCK_RIGHT_ONE: kids.push_back(OnUnLockChainRight(m)); break;
    case LOCK_LEFT_UP_ONE: kids.push_back(OnUnLockChainLeftUp(m)); break;
    case LOCK_RIGHT_UP_ONE: kids.push_back(OnUnLockChainRightUp(m)); break;
    case LOCK_LEFT_DOWN_ONE: kids.push_back(OnUnLockChainLeftDown(m)); break;
    case LOCK_RIGHT_DOWN_ONE: kids.push_back(OnUnLockChainRightDown(m)); break;
    case LOCK_LEFTUP_RIGHTUP_TWO:
      kids.push_back(OnUnLockChainLeftUp(m));
      kids.push_back(OnUnLockChainRightUp(m));
      break;
    case LOCK_LEFTDOWN_RIGHTDOWN_TWO:
      kids.push_back(OnUnLockChainLeftDown(m));
      kids.push_back(OnUnLockChainRightDown(m));
      break;
    default: break;
  }
  return e;
}

}  // namespace Game
