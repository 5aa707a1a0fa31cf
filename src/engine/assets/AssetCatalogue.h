#pragma once
// Loads assets by address (see AssetPaths), blocking or asynchronously, and counts the
// references each load takes until they are released. Asynchronous loads read their files
// on a worker and finish on the main thread in the frame loop, never in the frame they
// start. Loaders are registered by asset type; text (std::string), bytes, textures,
// sprites and audio clips are built in, templates plug in the same way.
// Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetHandle.h"
#include "engine/core/Scene.h"

namespace eng {

using AssetBytes = std::vector<unsigned char>;

class AssetCatalogue {
 public:
  template <class T>
  using Loader = std::function<std::shared_ptr<T>(const AssetFile&)>;

  // Extensions with their dot, tried in order for addresses without one.
  template <class T>
  static void RegisterLoader(std::vector<std::string> extensions, Loader<T> loader) {
    RegisterUntyped(typeid(T), std::move(extensions),
                    [loader = std::move(loader)](const AssetFile& f) -> std::shared_ptr<void> { return loader(f); });
  }

  // Blocking load; null (and a warning naming the address) when it fails.
  template <class T>
  static std::shared_ptr<T> Load(const std::string& address) {
    return std::static_pointer_cast<T>(LoadUntyped(typeid(T), address));
  }

  template <class T>
  static std::shared_ptr<AssetRequest<T>> LoadAsync(const std::string& address,
                                                    std::function<void(std::shared_ptr<T>)> onComplete = {}) {
    auto r = std::make_shared<AssetRequest<T>>();
    if (onComplete)
      r->m_onEach = [onComplete = std::move(onComplete)](const std::shared_ptr<void>& a) {
        onComplete(std::static_pointer_cast<T>(a));
      };
    Start(r, {address});
    return r;
  }

  // onEach is called once per address as it finishes (with null for a failed one).
  template <class T>
  static std::shared_ptr<AssetBatchRequest<T>> LoadAssetsAsync(const std::vector<std::string>& addresses,
                                                               std::function<void(std::shared_ptr<T>)> onEach = {}) {
    auto r = std::make_shared<AssetBatchRequest<T>>();
    if (onEach)
      r->m_onEach = [onEach = std::move(onEach)](const std::shared_ptr<void>& a) {
        onEach(std::static_pointer_cast<T>(a));
      };
    Start(r, addresses);
    return r;
  }

  // Releases one reference of the asset (taken by Load).
  static void Release(const std::shared_ptr<void>& asset);
  static void Release(const std::shared_ptr<AssetHandle>& handle);
  template <class T>
  static int ReferenceCount(const std::string& address) {
    return ReferenceCountUntyped(typeid(T), address);
  }

  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& address,
                                                        LoadSceneMode mode = LoadSceneMode::Single);
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& address);

  // Finishes the asynchronous loads whose files are read; the App calls it once a frame.
  static void Update();
  // Forgets every loaded asset and pending load (tests).
  static void UnloadAll();
  static int pendingCount();

 private:
  friend class AssetHandle;
  using UntypedLoader = std::function<std::shared_ptr<void>(const AssetFile&)>;
  static void RegisterUntyped(std::type_index type, std::vector<std::string> extensions, UntypedLoader loader);
  static std::shared_ptr<void> LoadUntyped(std::type_index type, const std::string& address);
  static void Start(std::shared_ptr<AssetHandle> handle, const std::vector<std::string>& addresses);
  static int ReferenceCountUntyped(std::type_index type, const std::string& address);
};

}  // namespace eng
