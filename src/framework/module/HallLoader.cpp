/*
 * Loads the hall in a fixed sequence of map backgrounds, level data, views and sounds, while a
 * function sampled each frame turns the last three into one progress figure. The routine then
 * holds until the loading view is fully shown, and only after that unloads the scene of a level
 * just left.
 */
#include "framework/module/HallLoader.h"

#include "board/LevelConfigData.h"
#include "data/player/GameData.h"
#include "data/player/MapData.h"
#include "framework/core/ResManager.h"
#include "framework/module/ModuleAudio.h"
#include "framework/module/ModuleOpenData.h"
#include "framework/ui/UIManager.h"
#include "screens/map/LevelBgLoader.h"

namespace Game {

eng::Routine HallLoader::Load() {
  StartTickProgress(eng::Func<float>([this] { return TickProgress(); }));
  if (Framework::ModuleOpenData::instance()->formModule == "Game") ShowPlayedChapter();
  co_await LevelBgLoader::instance()->LoadBgs();
  co_await LevelConfigData::Init();
  m_LevelConfigProgress = 1;
  co_await LoadUI();
  co_await LoadAudio();
  // With no loading view set the condition is true at once, so the load doesn't hang.
  eng::WaitUntil shown{[] { return !s_LoadingView || s_LoadingView->GetViewShowProgress() >= 1; }};
  co_await shown;
  if (Framework::ModuleOpenData::instance()->formModule == "Game") {
    if (auto unload = Framework::ResManager::instance()->UnLoadSceneAsync("Scene/Game")) co_await *unload;
  }
  StopTickProgress();
}

void HallLoader::ShowPlayedChapter() {
  // An id of 0 leaves the current map as it was.
  if (int id = MapData::instance()->GetLevelMapId(GameData::instance()->level); id != 0)
    MapData::instance()->currentMapId = id;
}

void HallLoader::UnLoad() {
  m_UIAsyncRequest.reset();
  m_UIRequested = false;
}

eng::Routine HallLoader::LoadUI() {
  m_UIAsyncRequest = Framework::UIManager::instance()->LoadViewsAsync(kViews);
  m_UIRequested = true;
  if (m_UIAsyncRequest) co_await *m_UIAsyncRequest;
}

eng::Routine HallLoader::LoadAudio() { co_await ModuleAudio::Load(kAudioClips, m_AudioAsyncRequest); }

// Views that are all loaded already give no request: their part is complete once asked.
float HallLoader::GetUIProgress() const {
  if (m_UIAsyncRequest) return m_UIAsyncRequest->IsDone() ? 1.0f : 0.0f;
  return m_UIRequested ? 1.0f : 0.0f;
}

float HallLoader::GetAudioProgress() const { return ModuleAudio::Progress(m_AudioAsyncRequest); }

// The backgrounds have no share in the figure. With level data in, views done and half the sounds
// loaded it is (1 + 0.5 + 1) / 3, about 0.83.
float HallLoader::TickProgress() const { return (m_LevelConfigProgress + GetAudioProgress() + GetUIProgress()) / 3.0f; }

}  // namespace Game
