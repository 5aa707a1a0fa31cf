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

// The freed blocks of one size, kept for the thread that made the first one, up to a bound:
// a stack of pointers, so taking a block does not first read its cold memory. Other
// threads, and blocks freed after the list is gone at exit, use the heap.
template <size_t Size>
class FreeBlocks {
 public:
  static constexpr size_t Kept = 8192;

  static void* Take() {
    FreeBlocks* list = Mine();
    if (!list || list->m_blocks.empty()) return ::operator new(Size);
    void* p = list->m_blocks.back();
    list->m_blocks.pop_back();
    if (!list->m_blocks.empty()) __builtin_prefetch(list->m_blocks.back(), 1);
    return p;
  }
  static void Give(void* p) {
    FreeBlocks* list = Mine();
    if (!list || list->m_blocks.size() == Kept) return ::operator delete(p);
    list->m_blocks.push_back(p);
  }

 private:
  FreeBlocks() : m_owner(std::this_thread::get_id()) { m_blocks.reserve(1024); }
  ~FreeBlocks() {
    s_gone = true;
    for (void* p : m_blocks) ::operator delete(p);
  }
  static FreeBlocks* Mine() {
    if (s_gone) return nullptr;
    static FreeBlocks list;
    return std::this_thread::get_id() == list.m_owner ? &list : nullptr;
  }
  static inline bool s_gone = false;
  std::thread::id m_owner;
  std::vector<void*> m_blocks;
};

template <class T>
struct EventAllocator {
  using value_type = T;
  EventAllocator() = default;
  template <class U>
  EventAllocator(const EventAllocator<U>&) {}
  T* allocate(size_t n) {
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(FreeBlocks<sizeof(T)>::Take());
  }
  void deallocate(T* p, size_t n) {
    if (n != 1) return ::operator delete(p);
    FreeBlocks<sizeof(T)>::Give(p);
  }
  template <class U>
  bool operator==(const EventAllocator<U>&) const {
    return true;
  }
};

}  // namespace

BubbleEventPtr MakeBubbleEvent() { return std::allocate_shared<BubbleEvent>(EventAllocator<BubbleEvent>{}); }
#else
// Under the address sanitizer every event is a heap block of its own, so a use after free shows.
BubbleEventPtr MakeBubbleEvent() { return std::make_shared<BubbleEvent>(); }
#endif

}  // namespace Game
