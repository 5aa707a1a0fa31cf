#pragma once
// The lose dialog's stand-in, with the two callbacks level play sets at load.
#include <functional>

#include "framework/ui/PlaceholderView.h"

namespace Game {

class LoseView : public Framework::PlaceholderView {
 public:
  std::function<void()> OnRetry;
  std::function<void()> OnFailClose;
};

}  // namespace Game
