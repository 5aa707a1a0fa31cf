#pragma once
// Scales its node for the screen's aspect between keeping the design width (match 0) and height (match 1), once, when
// it wakes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"

namespace Game::Framework {

class TransformScaler : public eng::Component {
  ENG_COMPONENT(TransformScaler)

 public:
  float m_Match = 0;
  eng::Vector2 m_Size{750, 1334};
  bool m_LinkXY = false;
  void Apply();
  static void DescribeFields(eng::FieldList<TransformScaler>& f);

 protected:
  void Awake() override { Apply(); }
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
