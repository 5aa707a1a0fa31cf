#include "framework/module/GameEditLoader.h"

#include "board/LevelConfigData.h"
#include "engine/core/Scene.h"
#include "framework/core/ResManager.h"
#include "framework/ui/ILoadingView.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/ViewConst.h"

namespace Game {

eng::Routine GameEditLoader::Load() {
  // Not waited on: the editor does not need the board scene gone to open.
  if (eng::SceneManager::GetSceneByName("Scene/Game"))
    Framework::ResManager::instance()->UnLoadSceneAsync("Scene/Game");
  co_await LevelConfigData::Init();
  auto request = Framework::UIManager::instance()->LoadViewAsync(Framework::ViewConst::GameEditView);
  if (request) co_await *request;
  // The clouds of a test play's return must close before they can open on the editor.
  eng::WaitUntil shown{[] { return !s_LoadingView || s_LoadingView->GetViewShowProgress() >= 1; }};
  co_await shown;
}

void GameEditLoader::UnLoad() { Framework::UIManager::instance()->UnloadView(Framework::ViewConst::GameEditView); }

}  // namespace Game
