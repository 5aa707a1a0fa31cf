#pragma once
// The stand-in of the win celebration, so that level play finds a view of its class.
#include <functional>

#include "framework/ui/PlaceholderView.h"

namespace Game {

class WinEffectView : public Framework::PlaceholderView {
};

}  // namespace Game
