#pragma once
// Installs the board's tween hooks (the shake path and the completion of a pooled
// object's tweens) on the tween facility, with the level's tween id.
namespace Game {

class PlayTweenHooks {
 public:
  static void Install();
};

}  // namespace Game
