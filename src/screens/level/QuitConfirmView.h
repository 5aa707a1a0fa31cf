#pragma once
// The pause dialog's stand-in: the level's controller sets its four callbacks at load; the
// placeholder panel's close button acts as its cancel.
#include <functional>

#include "framework/ui/PlaceholderView.h"

namespace Game {

class QuitConfirmView : public Framework::PlaceholderView {
 public:
  std::function<void()> OnRestart;
  std::function<void()> OnAdClick;
  std::function<void()> OnConfirmBack;
  std::function<void()> OnQuitCancel;
  // What the close button does: hide and run OnQuitCancel.
  void Cancel();

 protected:
  void OnInit() override;
};

}  // namespace Game
