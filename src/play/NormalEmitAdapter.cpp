/*
 * Picks the next colour through PickAdvance, offering it the colours from
 * GetVisibleBubbleColors(6).
 */
#include "play/NormalEmitAdapter.h"

#include "board/BubbleMap.h"

namespace Game {

int NormalEmitAdapter::GetNextColor(BubbleMap& map, const Bubble* current, const Bubble* prepared) {
  return PickAdvance(map, map.GetVisibleBubbleColors(6), current, prepared);
}

}  // namespace Game
