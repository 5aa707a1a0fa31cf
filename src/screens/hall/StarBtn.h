#pragma once
// The level map's star button: a labelled red-dot button with nothing of its own.
#include "screens/hall/TextTipsBtn.h"

namespace Game {

class StarBtn : public TextTipsBtn {};

}  // namespace Game
