#pragma once
// Sets the orthographic size of the camera on its node so that the design width (match 0) or height (match 1) fills the
// screen, once, when it wakes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"

namespace Game::Framework {

class CameraSizeAdapter : public eng::Component {
  ENG_COMPONENT(CameraSizeAdapter)

 public:
  float m_Match = 0;
  eng::Vector2 m_Size{750, 1334};
  void Apply();
  static void DescribeFields(eng::FieldList<CameraSizeAdapter>& f);

 protected:
  void Awake() override { Apply(); }
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
