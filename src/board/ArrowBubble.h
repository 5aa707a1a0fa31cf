#pragma once
// The base of the four arrow kinds (reactions in part 2).
#include "board/Bubble.h"

namespace Game {

class ArrowBubble : public Bubble {};

}  // namespace Game
