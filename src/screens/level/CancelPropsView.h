#pragma once
// The stand-in of the dialog that takes a loaded skill bubble back out of the launcher.
#include <functional>

#include "framework/ui/PlaceholderView.h"

namespace Game {

class CancelPropsView : public Framework::PlaceholderView {
 public:
  std::function<void()> OnCancel;
};

}  // namespace Game
