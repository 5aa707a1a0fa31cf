#pragma once
// Routines: C++20 coroutines that suspend and resume across frames.
//
//   eng::Routine Blink(Handle<GameObject> go) {
//     while (go) { go->SetActive(!go->activeSelf()); co_await eng::WaitForSeconds{0.5f}; }
//   }
//   component->StartCoroutine(Blink(obj));
//
// A started routine runs its first step at once. It may co_await:
//   WaitForSeconds{s}, WaitForSecondsRealtime{s}  (s <= 0 means the next frame)
//   NextFrame{}, WaitFrames{n}
//   WaitUntil{pred}, WaitWhile{pred}               (tested once a frame, from the next frame)
//   any object with IsDone() (by reference or shared_ptr), e.g. an asynchronous request
//   another Routine: it starts at once; if it ends without suspending the parent goes on in
//   the same frame; an exception inside it is rethrown in the parent.
// An exception that leaves a routine is logged and ends that routine only.
//
// GCC 12 destroys twice a temporary awaitable whose condition captures an object with a
// destructor (co_await WaitUntil{[p] {...}} with a shared_ptr p). Name such a wait first:
//   eng::WaitUntil ready{[p] { return p->done; }};
//   co_await ready;
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace eng {

struct WaitForSeconds {
  float seconds = 0;
};
struct WaitForSecondsRealtime {
  float seconds = 0;
};
struct NextFrame {};
struct WaitFrames {
  int frames = 1;
};
struct WaitUntil {
  std::function<bool()> predicate;
};
struct WaitWhile {
  std::function<bool()> predicate;
};

template <class T>
concept Pollable = requires(const T& t) {
  { t.IsDone() } -> std::convertible_to<bool>;
};

struct RoutineChildAwaiter;

class Routine {
 public:
  struct promise_type;
  using handle_type = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Frames, Seconds, Realtime, Predicate, Child };
  struct Wait {
    WaitKind kind = WaitKind::None;
    double until = 0;
    int64_t frame = 0;
    std::function<bool()> predicate;
    Routine* child = nullptr;
  };

  struct promise_type {
    Wait wait;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitForSeconds w);
    std::suspend_always await_transform(WaitForSecondsRealtime w);
    std::suspend_always await_transform(NextFrame);
    std::suspend_always await_transform(WaitFrames w);
    std::suspend_always await_transform(WaitUntil w);
    std::suspend_always await_transform(WaitWhile w);
    struct RoutineChildAwaiter await_transform(Routine&& child);
    template <Pollable T>
    std::suspend_always await_transform(T& request) {
      T* p = &request;
      return SuspendOn([p] { return static_cast<bool>(p->IsDone()); });
    }
    template <Pollable T>
    std::suspend_always await_transform(const std::shared_ptr<T>& request) {
      std::shared_ptr<T> keep = request;
      return SuspendOn([keep] { return !keep || static_cast<bool>(keep->IsDone()); });
    }
    std::suspend_always SuspendOn(std::function<bool()> predicate);
  };

  Routine() = default;
  Routine(Routine&& o) noexcept
      : m_handle(std::exchange(o.m_handle, {})), m_ended(o.m_ended), m_waitError(std::move(o.m_waitError)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      m_handle = std::exchange(o.m_handle, {});
      m_ended = o.m_ended;
      m_waitError = std::move(o.m_waitError);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool valid() const { return static_cast<bool>(m_handle); }
  bool done() const { return !m_handle || m_ended || m_handle.done(); }
  // Runs the next step when its wait is over (always when first is set).
  // Returns true once the routine has ended.
  bool Advance(bool first);
  // The exception that ended the routine, if any.
  std::exception_ptr error() const {
    if (m_waitError) return m_waitError;
    return m_handle ? m_handle.promise().error : nullptr;
  }

 private:
  explicit Routine(handle_type h) : m_handle(h) {}
  void Reset() {
    if (m_handle) {
      m_handle.destroy();
      m_handle = {};
    }
  }
  bool WaitOver();
  friend struct RoutineChildAwaiter;
  handle_type m_handle;
  bool m_ended = false;  // ended by a throwing wait condition
  std::exception_ptr m_waitError;
};

// Awaiting a nested routine: it starts at once and the parent waits until it ends.
struct RoutineChildAwaiter {
  Routine child;
  bool await_ready();
  void await_suspend(Routine::handle_type parent);
  void await_resume();
};

// Refers to a routine started on a host; empty when the start was refused.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

// Makes a routine from a plain function that needs no waits (for example a delayed call).
Routine MakeRoutine(std::function<void()> body);

}  // namespace eng
