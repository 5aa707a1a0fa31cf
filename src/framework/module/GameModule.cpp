/*
 * Ties a level's controller to the module life cycle. Initialisation makes the controller and the
 * loader and shares the one with the other, so it must run before the loader is used. Loading
 * resets the fight data before the controller is activated, and unloading deactivates it and ends
 * the fight state.
 */
#include "framework/module/GameModule.h"

#include "data/player/GameData.h"
#include "data/system/PetSystem.h"
#include "engine/core/App.h"
#include "framework/module/ModuleOpenData.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"
#include "play/GameSystem.h"
#include "screens/startup/LoadingCloudView.h"

namespace Game {

// Coming from "Login", the loading view already set is kept; from elsewhere the cloud view takes
// its place.
Framework::ModuleLoader* GameModule::GetLoader() {
  if (Framework::ModuleOpenData::instance()->formModule != "Login" && Framework::UIManager::HasInstance())
    Framework::ModuleLoader::SetLoadingView(Framework::UIManager::instance()->GetView<LoadingCloudView>());
  return m_GameLoader.get();
}

void GameModule::OnInit() {
  m_GameLoader = std::make_unique<GameLoader>();
  m_GameSystem = std::make_shared<GameSystem>();
  m_GameLoader->SetGameSystem(m_GameSystem);
}

void GameModule::OnLoad(Framework::BundlePtr) {
  if (auto* app = eng::App::TryCurrent()) app->SetTargetFrameRate(60);
  GameData::instance()->ResetFightData();
  Framework::UIManager::instance()->Show(Framework::ViewConst::GameView, nullptr);
  if (m_GameSystem) m_GameSystem->Activate();
  GameData::instance()->inFight = true;
  PetSystem::instance()->StopEnergyUpdate();
}

void GameModule::OnUnload(Framework::BundlePtr) {
  if (m_GameSystem) m_GameSystem->Deactivate();
  m_GameSystem.reset();
  GameData::instance()->inFight = false;
}

}  // namespace Game
