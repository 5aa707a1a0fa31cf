#pragma once
// The base of the mirror kinds, which bounce the aim; the mirror lines are not written yet.
#include "board/Bubble.h"

namespace Game {

class ReboundBubble : public Bubble {};

}  // namespace Game
