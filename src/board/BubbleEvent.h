#pragma once
// A deferred reaction: the grid already changed when it was made; level play runs
// nextAction once while it computes the shot, then plays action in a wave and hands
// nextEvents to the next wave EffectWaitTime seconds later.
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Game {

class BubbleEvent;
using BubbleEventPtr = std::shared_ptr<BubbleEvent>;

class BubbleEvent {
 public:
  // Provided, not defaulted: a shot makes events by the thousand, and a defaulted one would
  // first zero the whole event before the members set themselves.
  BubbleEvent() {}
  // The action is built in the event itself: a shot makes its pops and falls this way, and a
  // function moved in after would be read back from where it was just written.
  template <class F>
  BubbleEvent(std::in_place_t, F&& play) : action(std::forward<F>(play)) {}

  std::vector<BubbleEventPtr> nextEvents;  // null entries are skipped by the players
  bool m_nextHasExcuted = false;
  float EffectWaitTime = 0.05f;
  std::function<void()> action;
  // What action plays on, kept alive until the event goes: an action that captures only
  // raw pointers fits std::function's own storage, so a shot of a thousand pops does not
  // allocate twice per bubble.
  std::shared_ptr<void> subject;

  const std::function<void()>& nextAction() const { return m_nextAction; }
  void SetNextAction(std::function<void()> next) { m_nextAction = std::move(next); }

  // Runs nextAction at most once; a call without one still counts as the run.
  void ExcuteNext() {
    if (m_nextHasExcuted) return;
    m_nextHasExcuted = true;
    if (m_nextAction) m_nextAction();
  }
  // Plays the visible part (wave players call it).
  void Play() const {
    if (action) action();
  }

 private:
  std::function<void()> m_nextAction;
};

// A shot makes and drops events by the thousand: they come from blocks each thread keeps.
namespace event_blocks {
void* Take(size_t size);
void Give(void* block, size_t size) noexcept;

template <class T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <class U>
  Allocator(const Allocator<U>&) {}
  T* allocate(size_t n) { return static_cast<T*>(n == 1 ? Take(sizeof(T)) : ::operator new(n * sizeof(T))); }
  void deallocate(T* p, size_t n) noexcept {
    if (n == 1) Give(p, sizeof(T));
    else ::operator delete(p);
  }
  template <class U>
  bool operator==(const Allocator<U>&) const {
    return true;
  }
};
}  // namespace event_blocks

inline BubbleEventPtr MakeBubbleEvent() {
  return std::allocate_shared<BubbleEvent>(event_blocks::Allocator<BubbleEvent>{});
}
template <class F>
BubbleEventPtr MakeBubbleEvent(F&& action) {
  return std::allocate_shared<BubbleEvent>(event_blocks::Allocator<BubbleEvent>{}, std::in_place,
                                           std::forward<F>(action));
}

}  // namespace Game
