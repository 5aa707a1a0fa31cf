#pragma once
// Brings one level in behind the loading view: the layout data, the in-level views and
// sounds, the additive scene "Scene/Game", then lets the level controller build the board.
// Its unload releases the board and the in-level sounds; the scene stays until the hall's
// loader unloads it.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/Scene.h"
#include "framework/module/ModuleAudio.h"
#include "framework/module/ModuleLoader.h"
#include "framework/ui/ViewRequest.h"

namespace Game {

class GameSystem;

class GameLoader : public Framework::ModuleLoader {
 public:
  static inline const std::vector<std::string> kViews = {
      "GameView",          "WinEffectView",     "QuitConfirmView", "CancelPropsView", "GuideSignView", "GuideView",
      "PassConditionView", "BuyToContinueView", "WinView",         "LoseView",        "InfoView"};
  static const std::vector<std::string>& AudioClips();

  eng::Routine Load() override;
  void UnLoad() override;
  void SetGameSystem(std::shared_ptr<GameSystem> sys) { m_GameSystem = std::move(sys); }

  float GetUIProgress() const;
  float GetAudioProgress() const { return ModuleAudio::Progress(m_AudioAsyncRequest); }
  float GetSceneProgress() const { return m_SceneRequest ? m_SceneRequest->progress() : 0; }
  float TickProgress() const;
  void OnProgressChange(float value) { SetProgress(value); }

 private:
  eng::Routine LoadUI();
  eng::Routine LoadAudio();
  void UnloadAudio();

  std::shared_ptr<Framework::ViewsLoadRequest> m_UIAsyncRequest;
  bool m_UIRequested = false;
  ModuleAudio::Batch m_AudioAsyncRequest;
  std::shared_ptr<eng::AsyncOperation> m_SceneRequest;
  std::shared_ptr<GameSystem> m_GameSystem;
  float m_GameSystemProgress = 0;
  std::vector<std::string> m_AudioKeys;
};

}  // namespace Game
