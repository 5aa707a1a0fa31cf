/*
 * Measures the screen once at start, keeps the ratio in a static that all instances share, and
 * insets its own rectangle only when that ratio reaches the notch threshold.
 */
#include "framework/ui/UINotchHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/ScreenAdapt.h"

namespace Game::Framework {

using namespace ScreenAdapt;

ENG_REGISTER_COMPONENT(UINotchHandler);

void UINotchHandler::DescribeFields(eng::FieldList<UINotchHandler>& f) { f.Add("offset", &UINotchHandler::offset); }

void UINotchHandler::Start() {
  radio = Ratio(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()));
  DoAdapter();
}

void UINotchHandler::DoAdapter() {
  // A 2400 by 1080 screen gives about 2.22 and is inset; 1920 by 1080 gives about 1.78 and is left
  // alone.
  if (radio < kNotchRatio) return;
  Inset(Rect(*this), offset,
        Portrait(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())));
}

}  // namespace Game::Framework
