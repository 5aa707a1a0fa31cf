/*
 * Points two static hooks of the board at the tween facility. The functions capture nothing, so
 * they depend on no level object and installing them again changes nothing.
 */
#include "play/PlayTweenHooks.h"

#include "board/Bubble.h"
#include "board/BubbleFactory.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/motion/Ease.h"
#include "engine/motion/TransformTweens.h"
#include "engine/motion/Tweens.h"
#include "play/LevelScope.h"

namespace Game {

void PlayTweenHooks::Install() {
  Bubble::s_pathTween = [](eng::GameObject& go, std::vector<eng::Vector3> points, float seconds) {
    // Own gives the path the level's tween id, so it ends with the level.
    LevelScope::Own(eng::DOLocalPath(go.transform(), std::move(points), seconds)->SetEase(eng::Ease::Linear));
  };
  BubbleFactory::s_completeTweens = [](eng::GameObject& go) { eng::Tweens::Complete(&go); };
}

}  // namespace Game
