/*
 * Picks colour 1 or 3, avoiding the waiting bubbles' colours.
 */
#include "play/CircleEmitAdapter.h"

namespace Game {

int CircleEmitAdapter::GetNextColor(BubbleMap&, const Bubble* current, const Bubble* prepared) {
  return PickAvoiding({1, 3}, current, prepared);
}

}  // namespace Game
