#pragma once
// The "Game" stage of play: one level. Its loader builds the level behind the loading view;
// its load step shows the in-level screen and starts the level, its unload step stops it.
#include <memory>

#include "framework/module/BaseModule.h"
#include "framework/module/GameLoader.h"

namespace Game {

class GameSystem;

class GameModule : public Framework::BaseModule {
 public:
  GameModule();
  ~GameModule() override;

  Framework::ModuleLoader* GetLoader() override { return m_loader.get(); }
  void OnInit() override;
  void OnLoad(Framework::BundlePtr bundle) override;
  void OnUnload(Framework::BundlePtr bundle) override;

 private:
  std::unique_ptr<GameSystem> m_gameSystem;
  std::unique_ptr<GameLoader> m_loader;
};

}  // namespace Game
