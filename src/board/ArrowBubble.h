#pragma once
// The base of the four arrow kinds; its own reactions are not written yet, so it reacts as the base bubble.
#include "board/Bubble.h"

namespace Game {

class ArrowBubble : public Bubble {};

}  // namespace Game
