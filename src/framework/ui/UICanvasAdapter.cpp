/*
 * Compares the ratio of the node's own rectangle with kNotchRatio and, when it is reached, passes
 * the rectangle and m_Offset to Inset. Start has to run first, since it stores s_Radio, the static
 * value that DoUpdate reads on every instance.
 */
#include "framework/ui/UICanvasAdapter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/ScreenAdapt.h"

namespace Game::Framework {

using namespace ScreenAdapt;

ENG_REGISTER_COMPONENT(UICanvasAdapter);

void UICanvasAdapter::DescribeFields(eng::FieldList<UICanvasAdapter>& f) {
  f.Add("offset", &UICanvasAdapter::m_Offset);
}

void UICanvasAdapter::Start() {
  eng::RectTransform* rt = Rect(*this);
  eng::Vector2 size = rt ? rt->rect().size() : eng::Vector2{};
  s_Radio = Ratio(size.x, size.y);
  DoUpdate();
}

void UICanvasAdapter::DoUpdate() {
  eng::RectTransform* rt = Rect(*this);
  if (!rt || s_Radio < kNotchRatio) return;
  eng::Vector2 size = rt->rect().size();
  Inset(rt, m_Offset, Portrait(size.x, size.y));
}

}  // namespace Game::Framework
