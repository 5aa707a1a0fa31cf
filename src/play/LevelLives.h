#pragma once
// Whether the player may start a level again (retry, restart): a level costs lives at its
// first shot, except with infinite lives or in a test play from the level editor.
namespace Game {

class LevelLives {
 public:
  static bool CanStartLevel();
};

}  // namespace Game
