#pragma once
// Sizes its rectangle for the screen's aspect between keeping the design width (match 0) and height (match 1), once,
// when it wakes.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"

namespace Game::Framework {

class RectSizeAdapter : public eng::Component {
  ENG_COMPONENT(RectSizeAdapter)

 public:
  float m_Match = 0;
  eng::Vector2 m_Size{7.5f, 13.34f};
  void Apply();
  static void DescribeFields(eng::FieldList<RectSizeAdapter>& f);

 protected:
  void Awake() override { Apply(); }
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
