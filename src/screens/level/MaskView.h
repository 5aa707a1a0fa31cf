#pragma once
// The full-screen click catcher shown while a turn plays out: input is locked exactly while
// it is shown. A tap on it only reports through OnClick.
#include <functional>

#include "framework/ui/UIChildView.h"

namespace Game {

class MaskView : public Framework::UIChildView {
 public:
  std::function<void()> OnClick;
  bool IsShown() const { return sceneObject() && sceneObject()->activeSelf(); }

 protected:
  void OnInit() override;
};

}  // namespace Game
