#include "framework/module/GameEngine.h"

#include <exception>

#include "board/LevelConfigData.h"
#include "data/config/ConfigDataManager.h"
#include "engine/core/LaunchOptions.h"
#include "engine/core/TypeRegistry.h"
#include "framework/core/Engine.h"
#include "framework/module/GameManager.h"

namespace Game {

void GameEngine::Start() {
  // Every table is built now, so a bad table file stops the game at once with its message.
  try {
    Framework::ConfigDataManager::Instance();
  } catch (const std::exception& e) {
    Framework::Engine::FailStartUp(e.what());
    return;
  }
  if (const std::string& dir = eng::LaunchOptions::current().levelDir; !dir.empty())
    LevelConfigData::SetStreamingAssetsPath(dir);
  Framework::GameManager::instance()->StartGame();
}

namespace {
const bool s_registered = [] {
  auto& registry = eng::TypeRegistry::Instance();
  registry.Register<GameEngine>("Game.GameEngine", BUBBLES_ASSEMBLY_NAME);
  registry.RegisterMethod<GameEngine>("Game.GameEngine", BUBBLES_ASSEMBLY_NAME, "Start", &GameEngine::Start);
  return true;
}();
}  // namespace

}  // namespace Game
