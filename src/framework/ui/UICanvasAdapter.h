#pragma once
// As UINotchHandler, with the ratio taken from its own rectangle instead of the screen.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"

namespace Game::Framework {

class UICanvasAdapter : public eng::Component {
  ENG_COMPONENT(UICanvasAdapter)

 public:
  static inline float s_Radio = 0;
  eng::Vector2 m_Offset{40, 40};
  void DoUpdate();
  static void DescribeFields(eng::FieldList<UICanvasAdapter>& f);

 protected:
  void Start() override;
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
