#pragma once
// A cell that a shot's path passes, with the path length at which the flying bubble
// reaches it and, once the handler has asked it, the cell's reaction.
#include "board/BubbleEvent.h"
#include "board/Vector2Int.h"

namespace Game {

struct CollideInfo {
  float distance = 0;
  Vector2Int point;
  BubbleEventPtr bubbleEvent;
};

}  // namespace Game
