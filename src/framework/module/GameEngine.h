#pragma once
// The entry of the game assembly, created by name ("Game.GameEngine") by the engine or
// the interpreter host.
namespace Game {

class GameEngine {
 public:
  void Start();
};

}  // namespace Game
