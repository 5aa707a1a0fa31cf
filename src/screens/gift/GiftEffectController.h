#pragma once
// The flight of a stored gift box to the map's gift button: a clone of the box's icon pops
// up, shrinks and moves to the button, then goes. Its transform is the clones' parent.
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "framework/pool/TfObject.h"

namespace Game {

class GiftEffectController : public Framework::TfObject {
 public:
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kFlySeconds = 0.5f;
  static constexpr float kEndScale = 0.3f;

  // endPosition is a world position; onComplete runs when the clone lands.
  void ShowEffect(eng::Transform& target, eng::Vector3 endPosition, eng::Action<> onComplete);

 protected:
  void OnInit() override {}
};

}  // namespace Game
