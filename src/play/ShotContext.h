#pragma once
// What the shot handlers of a level share: the level's routine and tween scope, the
// launcher (left-shot bonus), the effects (combo and drop banners), the falls (waiting for
// landings) and the score popups and sounds of the board.
namespace Game {

class BubbleFallController;
class LevelEffectController;
class LevelEmitController;
class LevelScope;

struct ShotContext {
  LevelScope* scope = nullptr;
  LevelEmitController* launcher = nullptr;
  LevelEffectController* effects = nullptr;
  BubbleFallController* falls = nullptr;
  // Seconds after the last drop began after which unlanded bubbles score at once.
  float landingTimeout = 3.0f;
};

}  // namespace Game
