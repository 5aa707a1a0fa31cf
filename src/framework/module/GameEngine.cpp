#include "framework/module/GameEngine.h"

#include "engine/core/TypeRegistry.h"
#include "framework/module/GameManager.h"

namespace Game {

void GameEngine::Start() { Framework::GameManager::instance()->StartGame(); }

namespace {
const bool s_registered = [] {
  auto& registry = eng::TypeRegistry::Instance();
  registry.Register<GameEngine>("Game.GameEngine", BUBBLES_ASSEMBLY_NAME);
  registry.RegisterMethod<GameEngine>("Game.GameEngine", BUBBLES_ASSEMBLY_NAME, "Start", &GameEngine::Start);
  return true;
}();
}  // namespace

}  // namespace Game
