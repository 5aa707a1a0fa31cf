#pragma once
// The win dialog's stand-in, so that level play finds a view of its class.
#include <functional>

#include "framework/ui/PlaceholderView.h"

namespace Game {

class WinView : public Framework::PlaceholderView {
};

}  // namespace Game
