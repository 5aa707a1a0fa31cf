#pragma once
// The goal banner's stand-in: shown at the end of a level's opening, it hides itself and
// calls back once, after a short beat.
#include <functional>

#include "framework/ui/PlaceholderView.h"

namespace Game {

class PassConditionView : public Framework::PlaceholderView {
 public:
  static constexpr float kSeconds = 0.4f;
  // onEnd runs once, kSeconds later, unless the banner is hidden first.
  void Show(std::function<void()> onEnd);

 private:
  void OnEnd();
  std::function<void()> m_onEnd;
};

}  // namespace Game
