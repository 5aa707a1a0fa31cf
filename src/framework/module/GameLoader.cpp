/*
 * Runs the staged load of a level as one coroutine, each stage finished before the next begins.
 * The requests kept in the members are what the progress functions poll, from a tick that runs for
 * the whole load. The level controller has to be handed over before loading starts, or its stage
 * is skipped. Unloading releases the controller first and then the sounds.
 */
#include "framework/module/GameLoader.h"

#include "board/LevelConfigData.h"
#include "framework/audio/AudioManager.h"
#include "engine/assets/AssetCatalogue.h"
#include "framework/core/ResManager.h"
#include "framework/ui/UIManager.h"
#include "play/GameSystem.h"

namespace Game {

// The list is built once, on the first call. Loading copies it into m_AudioKeys, and unloading
// goes through that copy, so it names the same clips that were asked for.
const std::vector<std::string>& GameLoader::AudioClips() {
  static const std::vector<std::string> clips = {"Audio/game/musicNei",
                                                 "Audio/game/bingBOB",
                                                 "Audio/game/combo0",
                                                 "Audio/game/combo1",
                                                 "Audio/game/combo2",
                                                 "Audio/game/combo3",
                                                 "Audio/game/getXX",
                                                 "Audio/game/no_clear",
                                                 "Audio/game/no_clear_1",
                                                 "Audio/game/lightning",
                                                 "Audio/game/shot",
                                                 "Audio/game/spurtBOB",
                                                 "Audio/game/switchBOB",
                                                 "Audio/game/win",
                                                 "Audio/game/winGirl",
                                                 "Audio/game/pop",
                                                 "Audio/game/bomb",
                                                 "Audio/game/chain_unlock",
                                                 "Audio/game/item_game_active",
                                                 "Audio/game/star_get",
                                                 "Audio/game/star_one",
                                                 "Audio/game/star_two",
                                                 "Audio/game/star_three",
                                                 "Audio/game/lose",
                                                 "Audio/game/ready_go",
                                                 "Audio/game/SE_Good",
                                                 "Audio/game/SE_Great",
                                                 "Audio/game/SE_Excellent",
                                                 "Audio/game/ground_broken"};
  return clips;
}

eng::Routine GameLoader::Load() {
  StartTickProgress(eng::Func<float>([this] { return TickProgress(); }));
  co_await LevelConfigData::Init();
  co_await LoadUI();
  co_await LoadAudio();
  m_SceneRequest = Framework::ResManager::instance()->LoadSceneAsync("Scene/Game", eng::LoadSceneMode::Additive, true);
  if (m_SceneRequest) co_await *m_SceneRequest;
  // Comes after the scene has been awaited, so the controller builds its board with the scene
  // request already complete.
  if (m_GameSystem) co_await m_GameSystem->Load();
  // The board part has no steps in between: it jumps from 0 to 1 here, also when there is no
  // controller, so the total can still reach 1.
  m_GameSystemProgress = 1;
  SetProgress(1);
  // Waits for the bar on screen to catch up with the real progress. The view pointer is read again
  // at each test, so having no loading view ends the wait instead of blocking the load.
  eng::WaitUntil shown{[] { return !s_LoadingView || s_LoadingView->GetViewShowProgress() >= 1; }};
  co_await shown;
  co_await eng::NextFrame{};
  StopTickProgress();
}

void GameLoader::UnLoad() {
  if (m_GameSystem) m_GameSystem->UnLoad();
  UnloadAudio();
}

eng::Routine GameLoader::LoadUI() {
  m_UIAsyncRequest = Framework::UIManager::instance()->LoadViewsAsync(kViews);
  m_UIRequested = true;
  if (m_UIAsyncRequest) co_await *m_UIAsyncRequest;
}

eng::Routine GameLoader::LoadAudio() {
  m_AudioKeys = AudioClips();
  co_await ModuleAudio::Load(m_AudioKeys, m_AudioAsyncRequest);
}

// Without a batch there is nothing to give back, so a second call does nothing. The clips are
// dropped from the audio manager, if it still exists, before the handle behind them is released.
void GameLoader::UnloadAudio() {
  if (!m_AudioAsyncRequest) return;
  if (Framework::AudioManager::HasInstance())
    for (const std::string& name : m_AudioKeys) Framework::AudioManager::instance()->UnloadAudioClip(name);
  eng::AssetCatalogue::Release(std::static_pointer_cast<eng::AssetHandle>(m_AudioAsyncRequest));
  m_AudioAsyncRequest.reset();
}

// Views that are all loaded already give no request: their part is complete once asked.
float GameLoader::GetUIProgress() const {
  if (m_UIAsyncRequest) return m_UIAsyncRequest->IsDone() ? 1.0f : 0.0f;
  return m_UIRequested ? 1.0f : 0.0f;
}

// The four parts weigh the same. With views and sounds done, the scene half loaded and the board
// not begun, the result is (0.5 + 0 + 1 + 1) * 0.25 = 0.625.
float GameLoader::TickProgress() const {
  return (GetSceneProgress() + m_GameSystemProgress + GetAudioProgress() + GetUIProgress()) * 0.25f;
}

}  // namespace Game
