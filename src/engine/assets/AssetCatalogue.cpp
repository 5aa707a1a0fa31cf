/*
 * Keeps loaded assets in a cache keyed by type and resolved path, with a count of the references
 * taken on each. Blocking loads resolve, read and decode in one call. Asynchronous ones go through
 * Start, which queues file reads on one worker thread, and Update, which decodes on the calling
 * thread once the bytes are in and then runs the callbacks. Both ways end in Acquire, which adds
 * to the cache or raises a count, and a Release undoes one such step. The cache, loaders and
 * pending list have no lock, so the worker must not touch them.
 */
#include "engine/assets/AssetCatalogue.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "engine/audio/AudioClip.h"
#include "engine/core/App.h"
#include "engine/core/AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

struct LoaderEntry {
  std::vector<std::string> extensions;
  std::function<std::shared_ptr<void>(const AssetFile&)> load;
};

struct CacheEntry {
  std::shared_ptr<void> asset;
  int refs = 0;
};

using CacheKey = std::pair<std::type_index, std::string>;

std::shared_ptr<Texture> DecodeTexture(const AssetFile& f) { return Texture::Decode(f.bytes, f.address, f.path); }

// Reads files for asynchronous loads, one after another, off the main thread.
class FileReader {
 public:
  // Stopping drops the jobs still queued but waits for the one being read.
  ~FileReader() {
    {
      std::lock_guard lock(m_mutex);
      m_stop = true;
    }
    m_cv.notify_all();
    if (m_thread.joinable()) m_thread.join();
  }
  void Read(std::shared_ptr<AssetHandle> owner, std::function<void()> job) {
    std::lock_guard lock(m_mutex);
    // The thread starts with the first job, so a program without asynchronous loads has none.
    if (!m_thread.joinable()) m_thread = std::thread([this] { Run(); });
    m_jobs.push_back({std::move(owner), std::move(job)});
    m_cv.notify_one();
  }

 private:
  struct Job {
    std::shared_ptr<AssetHandle> owner;  // keeps the slots alive while they are read
    std::function<void()> fn;
  };
  void Run() {
    std::unique_lock lock(m_mutex);
    while (true) {
      m_cv.wait(lock, [this] { return m_stop || !m_jobs.empty(); });
      if (m_stop) return;
      Job job = std::move(m_jobs.front());
      m_jobs.pop_front();
      // The file is read without the lock, so Read can queue more jobs meanwhile. The job is
      // emptied before locking again, because dropping its owner may destroy the handle.
      lock.unlock();
      job.fn();
      job = {};
      lock.lock();
    }
  }
  std::mutex m_mutex;
  std::condition_variable m_cv;
  std::deque<Job> m_jobs;
  bool m_stop = false;
  std::thread m_thread;
};

struct CatalogueState {
  std::map<std::type_index, LoaderEntry> loaders;
  std::map<CacheKey, CacheEntry> cache;
  std::vector<std::shared_ptr<AssetHandle>> pending;
  long long updates = 0;
  FileReader reader;  // last: stops before the rest goes

  CatalogueState() {
    auto text = [](const AssetFile& f) {
      std::string_view b = f.bytes;
      // A leading UTF-8 byte order mark is dropped, so users get the text itself. Text shorter
      // than three bytes is fine, as substr stops at its end.
      if (b.substr(0, 3) == "\xEF\xBB\xBF") b.remove_prefix(3);
      return std::make_shared<std::string>(b);
    };
    loaders[typeid(std::string)] = {{".json", ".xml", ".txt", ".csv", ".bytes"}, text};
    loaders[typeid(AssetBytes)] = {{".bytes", ".bin"}, [](const AssetFile& f) {
                                     return std::make_shared<AssetBytes>(f.bytes.begin(), f.bytes.end());
                                   }};
    loaders[typeid(Texture)] = {{".png", ".jpg"}, [](const AssetFile& f) { return DecodeTexture(f); }};
    // The type is part of the cache key, so a picture loaded both as Texture and as Sprite runs
    // DecodeTexture twice and is counted separately.
    loaders[typeid(Sprite)] = {{".png", ".jpg"}, [](const AssetFile& f) -> std::shared_ptr<void> {
                                 auto t = DecodeTexture(f);
                                 return t ? Sprite::FromTexture(t, f.address) : nullptr;
                               }};
    loaders[typeid(AudioClip)] = {{".ogg", ".wav", ".mp3"}, [](const AssetFile& f) {
                                    // Read again when first played: the silent device never plays.
                                    return AudioClip::FromFile(f.address, f.path);
                                  }};
  }
};

CatalogueState& State() {
  static CatalogueState s;
  return s;
}

const LoaderEntry& LoaderFor(std::type_index type) {
  auto it = State().loaders.find(type);
  if (it == State().loaders.end()) throw std::logic_error(std::string("no asset loader for ") + type.name());
  return it->second;
}

// Frames the catalogue in the running App.
class CataloguePump : public AppService {
 public:
  CataloguePump() {
    m_hook = App::Current().AddHook(
        Phase::Input, [] { AssetCatalogue::Update(); }, -50);
  }
  ~CataloguePump() override {
    if (App* app = App::TryCurrent()) app->RemoveHook(m_hook);
  }

 private:
  int m_hook = 0;
};

void WarnFailed(const std::string& address, std::type_index type) {
  Log::WarningF("asset \"{0}\" could not be loaded ({1})", address, type.name());
}

// Takes a reference on the cached asset of (type, path), loading it from file when needed.
std::shared_ptr<void> Acquire(std::type_index type, const AssetFile& file) {
  auto& cache = State().cache;
  CacheKey key{type, file.path};
  if (auto it = cache.find(key); it != cache.end()) {
    // A hit ignores file.bytes, which lets callers pass them empty for a cached path.
    ++it->second.refs;
    return it->second.asset;
  }
  std::shared_ptr<void> asset;
  try {
    asset = LoaderFor(type).load(file);
  } catch (const std::exception& e) {
    Log::WarningF("asset \"{0}\": {1}", file.address, e.what());
  }
  // A failed load is not cached, so the next request for the path tries again.
  if (!asset) return nullptr;
  cache[key] = {asset, 1};
  return asset;
}

}  // namespace

float AssetHandle::progress() const {
  // An empty batch has no slots to divide by: it reports 0 until done, then 1. With one of four
  // addresses finished the result is 0.25.
  if (m_done || m_slots.empty()) return m_done ? 1.0f : 0.0f;
  size_t n = 0;
  for (auto& s : m_slots) n += s->finished ? 1 : 0;
  return static_cast<float>(n) / static_cast<float>(m_slots.size());
}

// An empty batch counts as succeeded once it is done.
bool AssetHandle::succeeded() const {
  if (!m_done) return false;
  for (auto& s : m_slots)
    if (!s->asset) return false;
  return true;
}

void AssetHandle::Release() {
  if (m_released) return;
  m_released = true;
  auto& cache = State().cache;
  // Slots without an asset took no reference. The cache drops an asset at zero, yet the slots keep
  // their pointers, so results stay usable while the handle lives.
  for (auto& s : m_slots) {
    if (!s->asset) continue;
    auto it = cache.find({m_type, s->path});
    if (it != cache.end() && --it->second.refs <= 0) cache.erase(it);
  }
}

void AssetCatalogue::RegisterUntyped(std::type_index type, std::vector<std::string> extensions, UntypedLoader loader) {
  State().loaders[type] = {std::move(extensions), std::move(loader)};
}

std::shared_ptr<void> AssetCatalogue::LoadUntyped(std::type_index type, const std::string& address) {
  auto path = AssetPaths::Resolve(address, LoaderFor(type).extensions);
  std::shared_ptr<void> asset;
  if (path) {
    if (State().cache.count({type, *path})) {
      asset = Acquire(type, {address, *path, {}});
    } else if (auto bytes = AssetPaths::ReadFile(*path)) {
      asset = Acquire(type, {address, *path, std::move(*bytes)});
    }
  }
  if (!asset) WarnFailed(address, type);
  return asset;
}

void AssetCatalogue::Start(std::shared_ptr<AssetHandle> handle, const std::vector<std::string>& addresses) {
  auto& state = State();
  const auto& loader = LoaderFor(handle->m_type);
  if (App* app = App::TryCurrent()) app->Service<CataloguePump>();
  handle->m_addresses = addresses;
  handle->m_startedAt = state.updates;
  for (const auto& address : addresses) {
    auto slot = std::make_unique<AssetHandle::Slot>();
    slot->address = address;
    if (auto path = AssetPaths::Resolve(address, loader.extensions)) slot->path = *path;
    // The slot sits behind a unique_ptr, so this raw pointer stays good while m_slots grows; the
    // handle passed to Read keeps the slot alive for the worker.
    AssetHandle::Slot* s = slot.get();
    handle->m_slots.push_back(std::move(slot));
    // There is nothing to read for an unresolved address or a cached asset, but the slot is still
    // finished in Update, so its callback comes from there and not from inside Start.
    if (s->path.empty() || state.cache.count({handle->m_type, s->path})) {
      s->read = true;
    } else {
      state.reader.Read(handle, [s] {
        if (auto bytes = AssetPaths::ReadFile(s->path)) s->bytes = std::move(*bytes);
        // Pairs with the acquire in Update: once read is seen as true, the bytes written before it
        // are visible too. It is set after a failed read as well, otherwise the handle would stay
        // pending.
        s->read.store(true, std::memory_order_release);
      });
    }
  }
  state.pending.push_back(std::move(handle));
}

void AssetCatalogue::Update() {
  auto& state = State();
  ++state.updates;
  // Completions may start new loads: walk a snapshot.
  auto pending = state.pending;
  for (auto& h : pending) {
    if (h->m_startedAt >= state.updates) continue;
    bool all = true;
    for (auto& s : h->m_slots) {
      // Slots finished in an earlier pass are skipped, so onEach runs once per address even when a
      // batch takes several frames.
      if (s->finished) continue;
      if (!s->read.load(std::memory_order_acquire)) {
        all = false;
        continue;
      }
      s->finished = true;
      if (!s->path.empty()) {
        if (state.cache.count({h->m_type, s->path}) || !s->bytes.empty() || AssetPaths::ReadFile(s->path))
          s->asset = Acquire(h->m_type, {s->address, s->path, std::move(s->bytes)});
      }
      if (!s->asset) WarnFailed(s->address, h->m_type);
      if (h->m_onEach) Guarded("asset load callback", [&] { h->m_onEach(s->asset); });
    }
    if (!all) continue;
    h->m_done = true;
    // Removed before m_onDone runs, so that callback sees a pendingCount without this load.
    std::erase(state.pending, h);
    if (h->m_onDone) Guarded("asset load callback", [&] { h->m_onDone(); });
  }
}

void AssetCatalogue::Release(const std::shared_ptr<void>& asset) {
  if (!asset) return;
  auto& cache = State().cache;
  // Finds the entry by pointer, since the caller gives no key, which can mean a walk through the
  // whole cache. An asset that is not cached is ignored.
  for (auto it = cache.begin(); it != cache.end(); ++it) {
    if (it->second.asset == asset) {
      if (--it->second.refs <= 0) cache.erase(it);
      return;
    }
  }
}

void AssetCatalogue::Release(const std::shared_ptr<AssetHandle>& handle) {
  if (handle) handle->Release();
}

int AssetCatalogue::ReferenceCountUntyped(std::type_index type, const std::string& address) {
  auto path = AssetPaths::Resolve(address, LoaderFor(type).extensions);
  if (!path) return 0;
  auto it = State().cache.find({type, *path});
  return it == State().cache.end() ? 0 : it->second.refs;
}

std::shared_ptr<AsyncOperation> AssetCatalogue::LoadSceneAsync(const std::string& address, LoadSceneMode mode) {
  return SceneManager::LoadSceneAsync(address, mode);
}

std::shared_ptr<AsyncOperation> AssetCatalogue::UnloadSceneAsync(const std::string& address) {
  return SceneManager::UnloadSceneAsync(address);
}

// Assets held elsewhere live on through their own shared_ptr; handles that were pending are not
// finished by later Updates.
void AssetCatalogue::UnloadAll() {
  State().cache.clear();
  State().pending.clear();
}

int AssetCatalogue::pendingCount() { return static_cast<int>(State().pending.size()); }

}  // namespace eng
