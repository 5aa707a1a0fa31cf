#pragma once
// A cell that a shot's path passes, with the path length at which the flying bubble
// reaches it and, once the handler has asked it, the cell's reaction (the board's record).
#include "board/BubbleMap.h"

namespace Game {

using CollideInfo = BubbleMap::CollideInfo;

}  // namespace Game
