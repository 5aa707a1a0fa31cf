#include "board/BubbleEvent.h"

#include <cstddef>
#include <new>
#include <thread>
#include <vector>

namespace Game {

#if defined(__SANITIZE_ADDRESS__)
#define BUBBLES_EVENT_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BUBBLES_EVENT_BLOCKS 0
#endif
#endif
#ifndef BUBBLES_EVENT_BLOCKS
#define BUBBLES_EVENT_BLOCKS 1
#endif

#if BUBBLES_EVENT_BLOCKS
namespace {

// The freed blocks of the size events are made in (the first size asked for), kept for the
// thread that made the first one, up to a bound: a stack of pointers, so taking a block does
// not first read its cold memory. Other sizes, other threads, and blocks freed after the list
// is gone at exit, use the heap.
class FreeBlocks {
 public:
  static constexpr size_t Kept = 8192;

  static void* Take(size_t size) {
    FreeBlocks* list = Mine(size);
    if (!list || list->m_blocks.empty()) return ::operator new(size);
    void* p = list->m_blocks.back();
    list->m_blocks.pop_back();
    if (!list->m_blocks.empty()) __builtin_prefetch(list->m_blocks.back(), 1);
    return p;
  }
  static void Give(void* p, size_t size) {
    FreeBlocks* list = Mine(size);
    if (!list || list->m_blocks.size() == Kept) return ::operator delete(p);
    list->m_blocks.push_back(p);
  }

 private:
  explicit FreeBlocks(size_t size) : m_owner(std::this_thread::get_id()), m_size(size) { m_blocks.reserve(1024); }
  ~FreeBlocks() {
    s_gone = true;
    for (void* p : m_blocks) ::operator delete(p);
  }
  static FreeBlocks* Mine(size_t size) {
    if (s_gone) return nullptr;
    static FreeBlocks list(size);
    return size == list.m_size && std::this_thread::get_id() == list.m_owner ? &list : nullptr;
  }
  static inline bool s_gone = false;
  std::thread::id m_owner;
  size_t m_size;
  std::vector<void*> m_blocks;
};

}  // namespace

namespace event_blocks {
void* Take(size_t size) { return FreeBlocks::Take(size); }
void Give(void* block, size_t size) noexcept { FreeBlocks::Give(block, size); }
}  // namespace event_blocks
#else
// Under the address sanitizer every event is a heap block of its own, so a use after free shows.
namespace event_blocks {
void* Take(size_t size) { return ::operator new(size); }
void Give(void* block, size_t) noexcept { ::operator delete(block); }
}  // namespace event_blocks
#endif

}  // namespace Game
