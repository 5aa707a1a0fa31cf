#pragma once
// The "Game" stage: one level. A new loader and level controller come with every load;
// the load step switches the controller on (after "GameView" shows), the unload step
// switches it off and the loader's unload releases the board.
#include <memory>

#include "framework/module/BaseModule.h"
#include "framework/module/GameLoader.h"

namespace Game {

class GameSystem;

class GameModule : public Framework::BaseModule {
 public:
  GameModule() : m_GameLoader(std::make_unique<GameLoader>()) {}
  Framework::ModuleLoader* GetLoader() override;
  void OnInit() override;
  void OnLoad(Framework::BundlePtr bundle) override;
  void OnUnload(Framework::BundlePtr bundle) override;

  GameSystem* gameSystem() const { return m_GameSystem.get(); }

 private:
  std::unique_ptr<GameLoader> m_GameLoader;
  std::shared_ptr<GameSystem> m_GameSystem;
};

}  // namespace Game
