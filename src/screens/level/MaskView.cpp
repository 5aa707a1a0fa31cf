/*
 * Hides itself once set up and forwards taps to OnClick, read at tap time.
 */
#include "screens/level/MaskView.h"

#include "engine/ui/Button.h"

namespace Game {

void MaskView::OnInit() {
  if (auto* button = sceneObject()->GetComponent<eng::Button>())
    button->onClick.AddListener([this] {
      if (OnClick) OnClick();
    });
  Hide();
}

}  // namespace Game
