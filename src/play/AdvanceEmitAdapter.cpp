/*
 * Picks the next shot colour from the map's clearable colours, or from the visible ones when at
 * most two are clearable.
 */
#include "play/AdvanceEmitAdapter.h"

#include "board/BubbleMap.h"

namespace Game {

int AdvanceEmitAdapter::GetNextColor(BubbleMap& map, const Bubble* current, const Bubble* prepared) {
  std::vector<int> list = map.GetCanClearBubbleColors(6);
  if (list.size() <= 2) list = map.GetVisibleBubbleColors(6);
  return PickAdvance(map, std::move(list), current, prepared);
}

}  // namespace Game
