#include "framework/module/GameModule.h"

#include "data/player/GameData.h"
#include "data/system/PetSystem.h"
#include "framework/ui/UIManager.h"
#include "play/GameSystem.h"

namespace Game {

GameModule::GameModule() = default;
GameModule::~GameModule() = default;

void GameModule::OnInit() {
  m_gameSystem = std::make_unique<GameSystem>();
  m_loader = std::make_unique<GameLoader>(m_gameSystem.get());
  GameLoader::ChooseLoadingView();
}

void GameModule::OnLoad(Framework::BundlePtr) {
  GameData::instance()->ResetFightData();
  Framework::UIManager::instance()->Show("GameView");
  m_gameSystem->Activate();
  GameData::instance()->inFight = true;
  PetSystem::instance()->StopEnergyUpdate();
}

void GameModule::OnUnload(Framework::BundlePtr) {
  m_gameSystem->Deactivate();
  GameData::instance()->inFight = false;
}

}  // namespace Game
