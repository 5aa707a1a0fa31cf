/*
 * Plays tweens and callbacks at set times on one timeline. The building calls all place items
 * through Add, which keeps them sorted by start time and tracks the total duration and the latest
 * start. ApplyCycle converts the cycle position to a local time and moves each nested tween to its
 * own share of it.
 */
#include "engine/motion/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

namespace {
// Tolerance in seconds for rounding in summed times, so an item is not missed by a hair at its
// start or end.
constexpr float kTimeSlack = 1e-5f;
}

void Sequence::Add(float start, TweenPtr tween, Action<> callback) {
  if (tween) {
    if (tween.get() == this || tween->nested()) {
      Log::Warning("Sequence: a tween can be nested only once");
      return;
    }
    tween->m_nested = true;
    m_duration = std::max(m_duration, start + tween->FullDuration());
  } else {
    m_duration = std::max(m_duration, start);
  }
  // Join reuses this start: appending A (1 s) and B (2 s), then joining C, puts A at 0 and both B
  // and C at 1.
  m_lastStart = start;
  // Items with the same start keep the order in which they were added.
  auto it = std::upper_bound(m_items.begin(), m_items.end(), start, [](float s, const Item& i) { return s < i.start; });
  m_items.insert(it, Item{start, std::move(tween), std::move(callback), false});
}

void Sequence::ShiftAll(float seconds) {
  for (auto& i : m_items) i.start += seconds;
  m_duration += seconds;
  m_lastStart += seconds;
}

SequencePtr Sequence::Append(TweenPtr tween) {
  if (tween) Add(m_duration, std::move(tween), nullptr);
  return Self();
}
SequencePtr Sequence::Join(TweenPtr tween) {
  if (tween) Add(m_lastStart, std::move(tween), nullptr);
  return Self();
}
SequencePtr Sequence::Insert(float atTime, TweenPtr tween) {
  if (tween) Add(std::max(0.0f, atTime), std::move(tween), nullptr);
  return Self();
}
SequencePtr Sequence::Prepend(TweenPtr tween) {
  if (!tween) return Self();
  // Existing items move back first to free the time from 0; Add then makes 0 the start for a
  // following Join.
  ShiftAll(tween->FullDuration());
  Add(0, std::move(tween), nullptr);
  return Self();
}
SequencePtr Sequence::AppendInterval(float seconds) {
  m_lastStart = m_duration;  // a Join after an interval starts with it
  m_duration += std::max(0.0f, seconds);
  return Self();
}
SequencePtr Sequence::PrependInterval(float seconds) {
  ShiftAll(std::max(0.0f, seconds));
  return Self();
}
SequencePtr Sequence::AppendCallback(Action<> callback) {
  Add(m_duration, nullptr, std::move(callback));
  return Self();
}
SequencePtr Sequence::InsertCallback(float atTime, Action<> callback) {
  Add(std::max(0.0f, atTime), nullptr, std::move(callback));
  return Self();
}

bool Sequence::Concerns(const Object* target) const {
  if (Tween::Concerns(target)) return true;
  for (auto& i : m_items)
    if (i.tween && !i.tween->m_killed && i.tween->Concerns(target)) return true;
  return false;
}

void Sequence::ApplyCycle(float position, int cycle) {
  bool reversed = Reversed(cycle);
  // A reversed cycle reads the timeline from its end: with duration 3, position 1 becomes local
  // time 2.
  float local = reversed ? m_duration - position : position;
  if (cycle != m_appliedCycle) {
    // The first cycle has nothing to rewind, and a Yoyo loop runs back over its tweens instead of
    // jumping to their start.
    bool restart = m_appliedCycle >= 0 && !reversed && m_loopType != LoopType::Yoyo;
    m_appliedCycle = cycle;
    for (auto& i : m_items) {
      i.fired = false;
      // A new cycle of a restarting loop replays every nested tween from its start.
      if (restart && i.tween && i.tween->m_started && !i.tween->m_killed) i.tween->GotoElapsed(i.tween->m_delay);
    }
  }
  for (auto& i : m_items) {
    float t = local - i.start;
    if (!i.tween) {
      if (!i.fired && t + kTimeSlack >= 0) {
        i.fired = true;
        // On a reversed cycle callbacks are marked as fired but not invoked.
        if (!reversed) Invoke(i.callback, "sequence callback");
      }
      continue;
    }
    Tween& tw = *i.tween;
    if (tw.m_killed) continue;
    if (tw.TargetLost()) {  // its object is gone: drop that part, keep the rest playing
      tw.KillSilently();
      continue;
    }
    if (t + kTimeSlack < 0) {
      // Local time can move back before an item's start; a tween that had begun is then returned
      // to its first moment after the delay.
      if (tw.m_started) tw.GotoElapsed(tw.m_delay);
      continue;
    }
    float full = tw.FullDuration();
    // A finished tween is left alone until local time falls back inside its span.
    if (tw.m_completed && t + kTimeSlack >= full) continue;
    // Time past the end is capped at one second beyond it: with a full duration of 2, a t of 5
    // becomes 3.
    tw.GotoElapsed(std::min(t, full + 1.0f));
  }
}

}  // namespace eng
