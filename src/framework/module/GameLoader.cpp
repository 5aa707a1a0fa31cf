#include "framework/module/GameLoader.h"

#include <string>
#include <vector>

#include "board/LevelConfigData.h"
#include "engine/core/Scene.h"
#include "framework/audio/AudioManager.h"
#include "framework/module/ModuleOpenData.h"
#include "framework/ui/UIManager.h"
#include "play/GameSystem.h"

namespace Game {

namespace {
const std::vector<std::string> kLevelViews = {"GameView",      "PassConditionView", "QuitConfirmView",
                                              "CancelPropsView", "LoseView",        "WinView",
                                              "WinEffectView", "BuyToContinueView", "GuideView"};
// The level's sounds, by their names under "Audio/game/".
const char* const kLevelSounds[] = {"musicNei", "pop", "bingBOB", "shot", "spurtBOB", "switchBOB", "combo0", "combo1", "combo2", "combo3", "getXX", "no_clear", "no_clear_1", "lightning", "bomb", "chain_unlock", "item_game_active", "star_get", "star_one", "star_two", "star_three", "win", "winGirl", "lose", "ready_go", "SE_Good", "SE_Great", "SE_Excellent", "ground_broken"};
}  // namespace

eng::Routine GameLoader::Load() {
  auto* ui = Framework::UIManager::instance();
  while (s_LoadingView && s_LoadingView->GetViewShowProgress() < 1) co_await eng::WaitFrames{1};
  SetProgress(0.1f);
  co_await LevelConfigData::Init();
  if (auto views = ui->LoadViewsAsync(kLevelViews))
    while (!views->IsDone()) co_await eng::WaitFrames{1};
  auto* audio = Framework::AudioManager::instance();
  for (const char* name : kLevelSounds) {
    std::string clip = std::string("Audio/game/") + name;
    audio->LoadAudioClipAsync(clip, clip);
  }
  SetProgress(0.4f);
  auto scene = eng::SceneManager::LoadSceneAsync(kScene, eng::LoadSceneMode::Additive);
  while (scene && !scene->IsDone()) co_await eng::WaitFrames{1};
  m_sceneLoaded = true;
  SetProgress(0.6f);
  co_await m_system->Load();
  SetProgress(1);
  co_await eng::WaitFrames{1};
}

void GameLoader::ChooseLoadingView() {
  if (Framework::ModuleOpenData::instance()->formModule == "Login") return;
  auto* ui = Framework::UIManager::instance();
  if (auto* cloud = dynamic_cast<Framework::ILoadingView*>(ui->FindView("LoadingCloudView"))) SetLoadingView(cloud);
}

void GameLoader::UnLoad() {
  m_system->UnLoad();
  if (Framework::AudioManager::HasInstance())
    for (const char* name : kLevelSounds) Framework::AudioManager::instance()->UnloadAudioClip(std::string("Audio/game/") + name);
  if (m_sceneLoaded) eng::SceneManager::UnloadSceneAsync(kScene);
  m_sceneLoaded = false;
}

}  // namespace Game
