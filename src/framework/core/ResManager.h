#pragma once
// Loads every asset of the game by address through the asset catalogue. It keeps no state
// and no cache: each call starts one catalogue operation, and the caller decides when to
// release what it loaded. The catalogue warns naming any address that fails.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalogue.h"
#include "engine/core/Scene.h"
#include "framework/core/Manager.h"

namespace Game::Framework {

class ResManager : public Manager<ResManager> {
  ENG_COMPONENT(ResManager)

 public:
  // Blocking; null when the address fails.
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    return eng::AssetCatalogue::Load<T>(path);
  }
  // The caller waits on the handle and releases it.
  template <class T>
  std::shared_ptr<eng::AssetRequest<T>> LoadAsync(const std::string& path) {
    return eng::AssetCatalogue::LoadAsync<T>(path);
  }
  // onComplete (when set) gets the asset, or null, on the main thread. The handle is kept
  // by nobody: the asset stays loaded for the rest of the run.
  template <class T>
  void LoadAsync(const std::string& path, std::function<void(std::shared_ptr<T>)> onComplete) {
    eng::AssetCatalogue::LoadAsync<T>(path, std::move(onComplete));
  }
  // One slot per address, in their order (a failed address leaves its slot empty), so
  // results pair with addresses by position; onComplete runs once per address.
  template <class T>
  std::shared_ptr<eng::AssetBatchRequest<T>> LoadAssetsAsync(const std::vector<std::string>& paths,
                                                             std::function<void(std::shared_ptr<T>)> onComplete = {}) {
    return eng::AssetCatalogue::LoadAssetsAsync<T>(paths, std::move(onComplete));
  }

  // Scene loads complete at the end of the frame they are asked in; the scene is active on
  // load (there is no held, unactivated state).
  std::shared_ptr<eng::AsyncOperation> LoadSceneAsync(const std::string& path,
                                                      eng::LoadSceneMode mode = eng::LoadSceneMode::Single,
                                                      bool activateOnLoad = true);
  std::shared_ptr<eng::AsyncOperation> LoadSceneAsync(const std::string& path, eng::LoadSceneMode mode,
                                                      bool activateOnLoad, std::function<void(eng::Scene*)> onComplete);
  std::shared_ptr<eng::AsyncOperation> UnLoadSceneAsync(const std::string& path);

  void Release(const std::shared_ptr<eng::AssetHandle>& handle) { eng::AssetCatalogue::Release(handle); }
  void Release(const std::shared_ptr<void>& asset) { eng::AssetCatalogue::Release(asset); }
};

}  // namespace Game::Framework
