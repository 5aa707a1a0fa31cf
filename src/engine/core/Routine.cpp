/*
 * Turns each co_await into a Wait record on the promise and later decides whether that wait is
 * over. Advance tests the record through WaitOver, clears it and resumes the body up to its next
 * suspension. A nested routine is stepped from its parent's test, so only the outermost one needs
 * driving from outside.
 */
#include "engine/core/Routine.h"

#include "engine/core/Time.h"

namespace eng {

namespace {
// Absorbs rounding in the clock: a wait due at 0.5 ends at a reading of 0.4999999 instead of one
// frame later.
constexpr double kTimeEpsilon = 1e-6;
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = {};
  wait.kind = WaitKind::Seconds;
  wait.until = Time::timeAsDouble() + (w.seconds > 0 ? w.seconds : 0);
  // Even a wait of zero holds until the next frame: begun in frame 10, it cannot end before frame
  // 11.
  wait.frame = Time::frameCount() + 1;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
  wait = {};
  wait.kind = WaitKind::Realtime;
  wait.until = Time::unscaledTimeAsDouble() + (w.seconds > 0 ? w.seconds : 0);
  wait.frame = Time::frameCount() + 1;
  return {};
}

std::suspend_always Routine::promise_type::await_transform(NextFrame) { return await_transform(WaitFrames{1}); }

std::suspend_always Routine::promise_type::await_transform(WaitFrames w) {
  wait = {};
  wait.kind = WaitKind::Frames;
  wait.frame = Time::frameCount() + (w.frames > 0 ? w.frames : 1);
  return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitUntil w) { return SuspendOn(std::move(w.predicate)); }

std::suspend_always Routine::promise_type::await_transform(WaitWhile w) {
  auto pred = std::move(w.predicate);
  return SuspendOn([pred] { return !pred(); });
}

std::suspend_always Routine::promise_type::SuspendOn(std::function<bool()> predicate) {
  wait = {};
  wait.kind = WaitKind::Predicate;
  wait.predicate = std::move(predicate);
  wait.frame = Time::frameCount() + 1;
  return {};
}

RoutineChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
  return RoutineChildAwaiter{std::move(child)};
}

bool RoutineChildAwaiter::await_ready() {
  // The child starts at once; one that ends without suspending lets the parent go on.
  return child.Advance(true);
}

void RoutineChildAwaiter::await_suspend(Routine::handle_type parent) {
  auto& w = parent.promise().wait;
  w = {};
  w.kind = Routine::WaitKind::Child;
  // The pointer stays good during the wait because the awaiter, which owns the child, lives in the
  // suspended parent's frame.
  w.child = &child;
}

void RoutineChildAwaiter::await_resume() {
  if (auto e = child.error()) std::rethrow_exception(e);
}

bool Routine::WaitOver() {
  auto& w = m_handle.promise().wait;
  switch (w.kind) {
    case WaitKind::None: return true;
    case WaitKind::Frames: return Time::frameCount() >= w.frame;
    case WaitKind::Seconds: return Time::frameCount() >= w.frame && Time::timeAsDouble() + kTimeEpsilon >= w.until;
    case WaitKind::Realtime:
      return Time::frameCount() >= w.frame && Time::unscaledTimeAsDouble() + kTimeEpsilon >= w.until;
    case WaitKind::Predicate: return Time::frameCount() >= w.frame && (!w.predicate || w.predicate());
    // When this step ends the child, the parent resumes within the same Advance call, with no
    // frame lost.
    case WaitKind::Child: return !w.child || w.child->Advance(false);
  }
  return true;
}

bool Routine::Advance(bool first) {
  if (done()) return true;
  if (!first) {
    bool over;
    try {
      over = WaitOver();
    } catch (...) {
      // A throwing condition ends the routine like a throwing step.
      m_waitError = std::current_exception();
      // The coroutine is still suspended at its co_await, so its handle does not report done; this
      // flag is what marks the end.
      m_ended = true;
      return true;
    }
    if (!over) return false;
  }
  // Cleared before resuming, because the body records its next wait during resume and clearing
  // afterwards would erase it.
  m_handle.promise().wait = {};
  m_handle.resume();
  return m_handle.done();
}

Routine MakeRoutine(std::function<void()> body) {
  // Runs at the first Advance, not when MakeRoutine is called, since the coroutine starts
  // suspended.
  body();
  co_return;
}

}  // namespace eng
