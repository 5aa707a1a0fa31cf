#pragma once
// The loader of module "Game": behind the cloud transition (the plain page after the login)
// it reads the pass-type table, loads the in-level views, adds scene "Scene/Game" and runs
// the level controller's load. Its unload releases the board and removes the scene.
#include "framework/module/ModuleLoader.h"

namespace Game {

class GameSystem;

class GameLoader : public Framework::ModuleLoader {
 public:
  static constexpr const char* kScene = "Scene/Game";

  explicit GameLoader(GameSystem* system) : m_system(system) {}
  // Before the switch shows it: the cloud transition unless the game is just starting.
  static void ChooseLoadingView();
  eng::Routine Load() override;
  void UnLoad() override;

 private:
  GameSystem* m_system;
  bool m_sceneLoaded = false;
};

}  // namespace Game
