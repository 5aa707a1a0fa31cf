#pragma once
// Marks the bubbles that carry a colour: plain, dragon and random kinds.
#include "board/Bubble.h"

namespace Game {

class ColorBubble : public Bubble {};

}  // namespace Game
