#pragma once
// The continue offer's stand-in, so that level play finds a view of its class.
#include <functional>

#include "framework/ui/PlaceholderView.h"

namespace Game {

class BuyToContinueView : public Framework::PlaceholderView {
};

}  // namespace Game
