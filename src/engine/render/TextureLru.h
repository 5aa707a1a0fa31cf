#pragma once
// Textures made from other textures (resampled, composited), kept by key while they fit a
// budget of bytes; the least recently used go first. What was drawn in this frame or the
// last is kept past the budget (up to four times it), so a screen whose images need more
// than the budget does not remake them every frame; what was not drawn for a few frames goes
// whatever the budget, so a screen left behind gives its copies back. A copy of an image
// that a tween is scaling is kept only once its size is asked for a second time: the tween
// passes through each size once, and those copies need not outlive their draw (see
// SeenBefore). Main thread only.
#include <cstdint>
#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <utility>

#include "engine/core/Time.h"
#include "engine/render/Texture.h"

namespace eng {

template <class Key>
class TextureLru {
 public:
  explicit TextureLru(int64_t budgetBytes) : m_budget(budgetBytes) {}

  // The texture of key, now the most recently used; null when it is not kept.
  std::shared_ptr<Texture> Find(const Key& key) {
    Sweep();
    auto it = m_index.find(key);
    if (it == m_index.end()) return nullptr;
    Touch(it->second);
    return it->second->texture;
  }

  // Whether key was asked for (and not kept) in the last kMaxIdleFrames frames; notes it if not.
  bool SeenBefore(const Key& key) {
    Sweep();
    auto [it, added] = m_seen.try_emplace(key, Time::frameCount());
    if (added) return false;
    m_seen.erase(it);
    return true;
  }

  // Whether a copy for key would serve one draw only: its source was read in the frame
  // before (a tween is scaling it) and this size is new. Notes the size, as SeenBefore does.
  bool ForOneFrame(const Key& key, int64_t sourceLastRead) {
    return Time::frameCount() - sourceLastRead <= 1 && !SeenBefore(key);
  }

  void Insert(const Key& key, std::shared_ptr<Texture> texture) {
    if (!texture) return;
    Sweep();
    Erase(key);
    int64_t bytes = texture->bytes();
    m_entries.push_front({key, std::move(texture), bytes, Time::frameCount()});
    m_index.emplace(key, m_entries.begin());
    m_bytes += bytes;
    Trim();
  }

  void Clear() {
    m_entries.clear();
    m_index.clear();
    m_seen.clear();
    m_bytes = 0;
  }

  size_t size() const { return m_entries.size(); }
  int64_t bytes() const { return m_bytes; }
  int64_t budget() const { return m_budget; }

  // Frames an entry stays without being drawn. Short: the next screen decodes its large
  // images in its first frames, and the copies of the one left behind must be gone by then.
  static constexpr int64_t kMaxIdleFrames = 8;

 private:
  struct Entry {
    Key key;
    std::shared_ptr<Texture> texture;
    int64_t bytes;
    int64_t lastFrame;
  };
  using Iterator = typename std::list<Entry>::iterator;

  void Touch(Iterator it) {
    it->lastFrame = Time::frameCount();
    if (it != m_entries.begin()) m_entries.splice(m_entries.begin(), m_entries, it);
  }
  void Erase(const Key& key) {
    auto it = m_index.find(key);
    if (it == m_index.end()) return;
    m_bytes -= it->second->bytes;
    m_entries.erase(it->second);
    m_index.erase(it);
  }
  void PopBack() {
    m_bytes -= m_entries.back().bytes;
    m_index.erase(m_entries.back().key);
    m_entries.pop_back();
  }
  // Once a frame: the entries idle for too long, oldest first.
  void Sweep() {
    const int64_t frame = Time::frameCount();
    if (frame == m_sweptFrame) return;
    m_sweptFrame = frame;
    while (!m_entries.empty() && frame - m_entries.back().lastFrame > kMaxIdleFrames) PopBack();
    std::erase_if(m_seen, [frame](const auto& kv) { return frame - kv.second > kMaxIdleFrames; });
  }
  void Trim() {
    const int64_t frame = Time::frameCount();
    while (m_bytes > m_budget && m_entries.size() > 1 &&
           (frame - m_entries.back().lastFrame > 1 || m_bytes > 4 * m_budget))
      PopBack();
  }

  int64_t m_budget;
  int64_t m_bytes = 0;
  int64_t m_sweptFrame = -1;
  std::list<Entry> m_entries;  // most recently used first
  std::map<Key, Iterator> m_index;
  std::map<Key, int64_t> m_seen;  // asked for once, in that frame
};

}  // namespace eng
