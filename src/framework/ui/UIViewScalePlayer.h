#pragma once
// Each time the node is enabled it grows from nothing to full size in 0.35 s.
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace Game::Framework {

class UIViewScalePlayer : public eng::Component {
  ENG_COMPONENT(UIViewScalePlayer)

 public:
  static constexpr float kDuration = 0.35f;
  static void DescribeFields(eng::FieldList<UIViewScalePlayer>&) {}

 protected:
  void OnEnable() override;
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
