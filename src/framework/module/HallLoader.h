#pragma once
// Brings in what the hall needs behind the loading view: the chapter's map backgrounds,
// the level layout data, the hall's views and sounds; on the way back from a level it also
// unloads the level's scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "framework/module/ModuleLoader.h"
#include "framework/ui/ViewRequest.h"

namespace eng {
class AudioClip;
}

namespace Game {

class HallLoader : public Framework::ModuleLoader {
 public:
  static inline const std::vector<std::string> kViews = {"HallView", "HallMenuView", "LevelView", "PetView",
                                                         "ShopView"};
  static inline const std::vector<std::string> kAudioClips = {
      "Audio/hall/reward_get",  "Audio/hall/coin_get",    "Audio/hall/coin_get_small",
      "Audio/hall/life_get",    "Audio/hall/star_get",    "Audio/hall/unlock",
      "Audio/hall/item_active", "Audio/purchase_success", "Audio/bg_main",
      "Audio/reward",           "Audio/upgrade",          "Audio/pet_upgrade"};

  eng::Routine Load() override;
  void UnLoad() override;
  // Back from a level the map shows the played level's chapter, which a win of a
  // chapter's last level has just left behind; the backgrounds then load for it.
  static void ShowPlayedChapter();

  float GetUIProgress() const;
  float GetAudioProgress() const;
  float TickProgress() const;

 private:
  eng::Routine LoadUI();
  eng::Routine LoadAudio();

  std::shared_ptr<Framework::ViewsLoadRequest> m_UIAsyncRequest;
  bool m_UIRequested = false;
  std::shared_ptr<eng::AssetBatchRequest<eng::AudioClip>> m_AudioAsyncRequest;
  float m_LevelConfigProgress = 0;
};

}  // namespace Game
