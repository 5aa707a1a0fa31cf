#include "framework/module/GameEditLoader.h"

#include "board/LevelConfigData.h"
#include "engine/core/Scene.h"
#include "framework/core/ResManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"

namespace Game {

eng::Routine GameEditLoader::Load() {
  // Not waited on: the editor does not need the board scene gone to open.
  if (eng::SceneManager::GetSceneByName("Scene/Game")) Framework::ResManager::instance()->UnLoadSceneAsync("Scene/Game");
  co_await LevelConfigData::Init();
  auto request = Framework::UIManager::instance()->LoadViewAsync(Framework::ViewConst::GameEditView);
  if (request) co_await *request;
}

void GameEditLoader::UnLoad() { Framework::UIManager::instance()->UnloadView(Framework::ViewConst::GameEditView); }

}  // namespace Game
