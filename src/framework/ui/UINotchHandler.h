#pragma once
// On tall screens (long side over short side at least 2.05) insets its rectangle from the notch side: top by offset.x
// and bottom by offset.y in portrait, left by offset.x and right by offset.y in landscape; once, when it starts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"

namespace Game::Framework {

class UINotchHandler : public eng::Component {
  ENG_COMPONENT(UINotchHandler)

 public:
  static inline float radio = 0;
  eng::Vector2 offset{45, 0};
  void DoAdapter();
  static void DescribeFields(eng::FieldList<UINotchHandler>& f);

 protected:
  void Start() override;
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
