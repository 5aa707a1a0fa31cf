#pragma once
// On tall screens (long side over short side at least 2.05) brings its rectangle's top edge down (portrait) or both
// side edges in (landscape) by offset, keeping its own offsets otherwise; once, when it starts.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"

namespace Game::Framework {

class NotchHandler : public eng::Component {
  ENG_COMPONENT(NotchHandler)

 public:
  static inline float radio = 0;
  float offset = 0.45f;
  eng::Vector2 defaultOffsetMax{}, defaultOffsetMin{};
  void DoAdapter();
  static void DescribeFields(eng::FieldList<NotchHandler>& f);

 protected:
  void Start() override;
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace Game::Framework
