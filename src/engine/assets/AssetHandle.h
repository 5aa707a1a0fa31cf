#pragma once
// One catalogue operation: a load of one address or a batch of addresses. It turns done
// on the main thread, on a frame after the one it was started in; a routine may co_await
// it. Release gives back the references the operation took (once).
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace eng {

class AssetHandle {
 public:
  virtual ~AssetHandle() = default;
  bool IsDone() const { return m_done; }
  // The fraction of addresses finished, 0 to 1.
  float progress() const;
  // Done and every address gave an asset.
  bool succeeded() const;
  const std::vector<std::string>& addresses() const { return m_addresses; }
  bool released() const { return m_released; }
  void Release();

 protected:
  friend class AssetCatalogue;
  struct Slot {
    std::string address;
    std::string path;  // empty: the address resolved to no file
    std::string bytes;
    std::atomic<bool> read{false};
    bool finished = false;
    std::shared_ptr<void> asset;
  };
  explicit AssetHandle(std::type_index type) : m_type(type) {}
  std::shared_ptr<void> SlotAsset(size_t i) const { return i < m_slots.size() ? m_slots[i]->asset : nullptr; }

  std::type_index m_type;
  std::vector<std::string> m_addresses;
  std::vector<std::unique_ptr<Slot>> m_slots;
  std::function<void(const std::shared_ptr<void>&)> m_onEach;
  std::function<void()> m_onDone;
  long long m_startedAt = 0;
  bool m_done = false;
  bool m_released = false;
};

// A load of one asset of type T.
template <class T>
class AssetRequest : public AssetHandle {
 public:
  AssetRequest() : AssetHandle(typeid(T)) {}
  // The asset once done; null when the address failed.
  std::shared_ptr<T> result() const { return std::static_pointer_cast<T>(SlotAsset(0)); }
};

// A batch load: one slot per address, in the order of the addresses; a failed address
// leaves its slot empty.
template <class T>
class AssetBatchRequest : public AssetHandle {
 public:
  AssetBatchRequest() : AssetHandle(typeid(T)) {}
  std::vector<std::shared_ptr<T>> results() const {
    std::vector<std::shared_ptr<T>> out;
    for (size_t i = 0; i < m_slots.size(); ++i) out.push_back(std::static_pointer_cast<T>(SlotAsset(i)));
    return out;
  }
};

}  // namespace eng
