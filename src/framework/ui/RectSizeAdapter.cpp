/*
 * Blends a design size with the screen's aspect and writes the result as the rectangle's size
 * delta.
 */
#include "framework/ui/RectSizeAdapter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/ScreenAdapt.h"

namespace Game::Framework {

using namespace ScreenAdapt;

ENG_REGISTER_COMPONENT(RectSizeAdapter);

void RectSizeAdapter::DescribeFields(eng::FieldList<RectSizeAdapter>& f) {
  f.Add("match", &RectSizeAdapter::m_Match);
  f.Add("size", &RectSizeAdapter::m_Size);
}

void RectSizeAdapter::Apply() {
  eng::RectTransform* rt = Rect(*this);
  float W = static_cast<float>(eng::Screen::width()), H = static_cast<float>(eng::Screen::height());
  if (!enabled() || !rt || W <= 0 || H <= 0) return;
  // For 7.5 x 13.34 on a 1000 x 2000 screen, match 0 gives 7.5 x 15 and match 1 gives 6.67 x
  // 13.34.
  rt->SetSizeDelta(
      {m_Size.x + m_Match * (m_Size.y * W / H - m_Size.x), m_Size.y + (1 - m_Match) * (m_Size.x * H / W - m_Size.y)});
}

}  // namespace Game::Framework
