/*
 * Resets the scale to zero before starting the tween, so every enable replays the growth whatever
 * scale the node had.
 */
#include "framework/ui/UIViewScalePlayer.h"

#include "engine/motion/TransformTweens.h"
#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIViewScalePlayer);

void UIViewScalePlayer::OnEnable() {
  transform().SetLocalScale({0, 0, 0});
  eng::DOScale(transform(), eng::Vector3{1, 1, 1}, kDuration);
}

}  // namespace Game::Framework
