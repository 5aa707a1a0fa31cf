#pragma once
// The base of the mirror kinds, which bounce the aim (mirror lines in part 2).
#include "board/Bubble.h"

namespace Game {

class ReboundBubble : public Bubble {};

}  // namespace Game
