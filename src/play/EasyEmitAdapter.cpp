/*
 * Picks from the colours GetVisibleBubbleColors reports, asking with 2, then with 12, and falling
 * back to a random colour.
 */
#include "play/EasyEmitAdapter.h"

#include "board/BubbleMap.h"

namespace Game {

int EasyEmitAdapter::GetNextColor(BubbleMap& map, const Bubble* current, const Bubble* prepared) {
  std::vector<int> seen = map.GetVisibleBubbleColors(2);
  if (seen.empty()) seen = map.GetVisibleBubbleColors(12);
  if (seen.empty()) return RandomColor();
  return PickAvoiding(seen, current, prepared);
}

}  // namespace Game
