#pragma once
// The rules the screen adaptation components share: the notch ratio and the insets.
#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace Game::Framework {

namespace ScreenAdapt {
constexpr float kNotchRatio = 2.05f;
inline bool Portrait(float w, float h) { return h >= w; }
inline float Ratio(float w, float h) {
  if (w <= 0 || h <= 0) return 0;
  return Portrait(w, h) ? h / w : w / h;
}
inline eng::RectTransform* Rect(eng::Component& c) { return dynamic_cast<eng::RectTransform*>(&c.transform()); }
// Absolute insets from the notch side.
inline void Inset(eng::RectTransform* rt, eng::Vector2 offset, bool portrait) {
  if (!rt) return;
  if (portrait) {
    rt->SetOffsetMin({0, offset.y});
    rt->SetOffsetMax({0, -offset.x});
  } else {
    rt->SetOffsetMin({offset.x, 0});
    rt->SetOffsetMax({-offset.y, 0});
  }
}
}  // namespace ScreenAdapt

}  // namespace Game::Framework
