/*
 * Passes scene loading and unloading to the asset catalogue, adding an optional callback that
 * receives the loaded scene.
 */
#include "framework/core/ResManager.h"

namespace Game::Framework {

// activateOnLoad has no effect here; only path and mode are passed on.
std::shared_ptr<eng::AsyncOperation> ResManager::LoadSceneAsync(const std::string& path, eng::LoadSceneMode mode,
                                                                bool /*activateOnLoad*/) {
  return eng::AssetCatalogue::LoadSceneAsync(path, mode);
}

std::shared_ptr<eng::AsyncOperation> ResManager::LoadSceneAsync(const std::string& path, eng::LoadSceneMode mode,
                                                                bool activateOnLoad,
                                                                std::function<void(eng::Scene*)> onComplete) {
  auto op = LoadSceneAsync(path, mode, activateOnLoad);
  if (onComplete) {
    // The operation stores fire in its completed event, so a strong pointer would make it own
    // itself and never be freed.
    std::weak_ptr<eng::AsyncOperation> weak = op;
    auto fire = [path, onComplete, weak] {
      auto o = weak.lock();
      onComplete(o && o->succeeded() ? eng::SceneManager::GetSceneByName(path) : nullptr);
    };
    // An operation that is already done calls back at once, before this function returns. A failed
    // one reports nullptr.
    if (op->IsDone()) fire();
    else op->completed += fire;
  }
  return op;
}

std::shared_ptr<eng::AsyncOperation> ResManager::UnLoadSceneAsync(const std::string& path) {
  return eng::AssetCatalogue::UnloadSceneAsync(path);
}

}  // namespace Game::Framework
