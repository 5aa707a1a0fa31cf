/*
 * Computes the camera's orthographic size from the design size, the screen's proportions and
 * m_Match, which blends between fitting the width and fitting the height.
 */
#include "framework/ui/CameraSizeAdapter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/ScreenAdapt.h"

namespace Game::Framework {

using namespace ScreenAdapt;

ENG_REGISTER_COMPONENT(CameraSizeAdapter);

void CameraSizeAdapter::DescribeFields(eng::FieldList<CameraSizeAdapter>& f) {
  f.Add("match", &CameraSizeAdapter::m_Match);
  f.Add("size", &CameraSizeAdapter::m_Size);
}

void CameraSizeAdapter::Apply() {
  auto* camera = gameObject().GetComponent<eng::Camera>();
  if (!enabled() || !camera || eng::Screen::width() <= 0) return;
  int sx = static_cast<int>(m_Size.x), sy = static_cast<int>(m_Size.y);
  // The height that goes with the design width on this screen: 750 on a 1080 x 2160 screen gives
  // 1500.
  int h = sx * eng::Screen::height() / eng::Screen::width();
  // With sy 1334 and h 1500, match 0 gives 7.5 and match 1 gives 6.67.
  camera->orthographicSize = (static_cast<float>(sy) + (1 - m_Match) * static_cast<float>(h - sy)) * 0.01f * 0.5f;
}

}  // namespace Game::Framework
