/*
 * Insets a UI rectangle on screens whose ratio reaches kNotchRatio: from the top in portrait, from
 * both sides otherwise. Start records the original offsets and the ratio, which DoAdapter then
 * works from.
 */
#include "framework/ui/NotchHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/ScreenAdapt.h"

namespace Game::Framework {

using namespace ScreenAdapt;

ENG_REGISTER_COMPONENT(NotchHandler);

void NotchHandler::DescribeFields(eng::FieldList<NotchHandler>& f) { f.Add("offset", &NotchHandler::offset); }

void NotchHandler::Start() {
  if (eng::RectTransform* rt = Rect(*this)) {
    // Insets are computed from these saved values, so calling DoAdapter again does not add up the
    // offset.
    defaultOffsetMax = rt->offsetMax();
    defaultOffsetMin = rt->offsetMin();
  }
  radio = Ratio(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()));
  DoAdapter();
}

void NotchHandler::DoAdapter() {
  eng::RectTransform* rt = Rect(*this);
  // The ratio is the one measured in Start; below the limit the rectangle is left as it is.
  if (!rt || radio < kNotchRatio) return;
  if (Portrait(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()))) {
    rt->SetOffsetMin(defaultOffsetMin);
    // With offset 40, a top offset of 0 becomes -40, which lowers the top edge.
    rt->SetOffsetMax({defaultOffsetMax.x, defaultOffsetMax.y - offset});
  } else {
    // Both sides move in by the full offset, so the width shrinks by twice that amount and the
    // centre stays put.
    rt->SetOffsetMin({defaultOffsetMin.x + offset, defaultOffsetMin.y});
    rt->SetOffsetMax({defaultOffsetMax.x - offset, defaultOffsetMax.y});
  }
}

}  // namespace Game::Framework
