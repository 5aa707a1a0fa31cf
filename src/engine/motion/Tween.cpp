/*
 * Runs the timeline of one tween. Advance adds scaled frame time to m_elapsed, and GotoElapsed
 * turns that into a cycle and a position, calls Startup once after the delay, then lets the
 * subclass apply the value through ApplyCycle and runs the callbacks. Kill, Complete, a lost
 * target and reaching the end all finish by setting m_killed, which is never cleared.
 */
#include "engine/motion/Tween.h"

#include <climits>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/motion/Tweens.h"

namespace eng {

namespace {
// Frame deltas summed in float drift a little; a time this close to a mark has reached it.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

// Drops a custom curve, since EasedProgress would prefer it to the ease.
TweenPtr Tween::SetEase(Ease ease, float overshoot) {
  m_ease = ease;
  m_overshoot = overshoot;
  m_curve.reset();
  return shared_from_this();
}
TweenPtr Tween::SetEase(AnimationCurve curve) {
  // An empty curve keeps the earlier ease; EasedProgress reads the first key and needs one.
  if (curve.empty()) return shared_from_this();
  m_curve = std::move(curve);
  return shared_from_this();
}
TweenPtr Tween::SetDelay(float seconds) {
  m_delay = seconds < 0 ? 0 : seconds;
  return shared_from_this();
}
TweenPtr Tween::SetLoops(int loops, LoopType type) {
  // Any negative count becomes -1, the endless mark, and 0 becomes 1, so there is at least one
  // cycle.
  m_loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  m_loopType = type;
  return shared_from_this();
}
TweenPtr Tween::SetUpdate(bool ignoreTimeScale) {
  m_ignoreTimeScale = ignoreTimeScale;
  return shared_from_this();
}
TweenPtr Tween::SetTarget(Handle<Object> target) {
  m_target = std::move(target);
  return shared_from_this();
}
TweenPtr Tween::SetId(std::string id) {
  m_id = std::move(id);
  return shared_from_this();
}
TweenPtr Tween::SetRelative(bool relative) {
  m_relative = relative;
  return shared_from_this();
}
TweenPtr Tween::From() {
  m_from = true;
  return shared_from_this();
}
TweenPtr Tween::SetTimeScale(float scale) {
  // At scale 0 time stands still but, unlike in Pause, a started tween is still applied and
  // OnUpdate still runs.
  m_timeScale = scale < 0 ? 0 : scale;
  return shared_from_this();
}
TweenPtr Tween::OnStart(Action<> callback) {
  m_onStart = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnUpdate(Action<> callback) {
  m_onUpdate = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnStepComplete(Action<> callback) {
  m_onStepComplete = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnComplete(Action<> callback) {
  m_onComplete = std::move(callback);
  return shared_from_this();
}
TweenPtr Tween::OnKill(Action<> callback) {
  m_onKill = std::move(callback);
  return shared_from_this();
}

float Tween::Duration(bool includeLoops) const {
  if (!includeLoops) return m_duration;
  return m_loops < 0 ? INFINITY : m_duration * static_cast<float>(m_loops);
}

// With delay 1, duration 2 and three loops, m_elapsed 6 gives 5 with loops and 1 within the third
// cycle.
float Tween::Elapsed(bool includeLoops) const {
  float t = std::max(0.0f, m_elapsed - m_delay);
  if (includeLoops || m_duration <= 0) return t;
  return t - static_cast<float>(m_cycle) * m_duration;
}

float Tween::FullDuration() const { return m_delay + m_duration * static_cast<float>(m_loops < 0 ? 1 : m_loops); }

// A GameObject matches tweens bound to its components, but a component does not match a tween
// bound to its GameObject.
bool Tween::Concerns(const Object* target) const {
  const Object* mine = m_target.get();
  if (!mine || !target) return false;
  if (mine == target) return true;
  if (auto* go = dynamic_cast<const GameObject*>(target))
    if (auto* c = dynamic_cast<const Component*>(mine)) return &c->gameObject() == go;
  return false;
}

float Tween::EasedProgress(float position, int cycle) const {
  float p = m_duration > 0 ? std::clamp(position / m_duration, 0.0f, 1.0f) : 1.0f;
  // Mirrored before easing, so the way back retraces the same curve: a quarter into an odd yoyo
  // cycle reads progress 0.75.
  if (Reversed(cycle)) p = 1 - p;
  if (m_curve) {
    const auto& keys = m_curve->keys();
    return m_curve->Evaluate(keys.front().time + p * m_curve->duration());
  }
  // Looked up at each step, so a changed default also affects running tweens that named no ease.
  Ease ease = m_ease == Ease::Unset ? Tweens::defaultEase : m_ease;
  return EaseEvaluate(ease, p, m_overshoot);
}

void Tween::Invoke(const Action<>& callback, const char* what) {
  if (callback) Guarded(what, [&] { callback(); });
}

bool Tween::GotoElapsed(float elapsed) {
  if (m_killed) return true;
  m_elapsed = elapsed;
  if (elapsed + kTimeSlack < m_delay) return false;
  m_inGoto = true;
  if (!m_started) {
    m_started = true;
    Guarded("tween start", [&] { Startup(); });
    Invoke(m_onStart, "tween OnStart");
  }
  float t = std::max(0.0f, elapsed - m_delay);
  int cycles = m_loops < 0 ? INT_MAX : m_loops;
  int cycle = 0;
  // Stays at the full duration when the end is reached, so the last value is exact despite a late
  // frame.
  float position = m_duration;
  bool end = false;
  // With no duration there is nothing to divide by; even an endless tween ends here after one
  // cycle.
  if (m_duration <= 0) {
    cycle = m_loops < 0 ? 0 : cycles - 1;
    end = true;
  } else {
    // The slack counts a cycle as finished when summed deltas fall just short: at duration 1,
    // 2.999995 counts as 3. The position may then come out slightly negative, hence the clamp to 0
    // below.
    double c = std::floor((static_cast<double>(t) + kTimeSlack) / m_duration);
    if (m_loops >= 0 && c >= cycles) {
      cycle = cycles - 1;
      end = true;
    } else {
      cycle = static_cast<int>(c);
      position = std::max(0.0f, t - static_cast<float>(c) * m_duration);
    }
  }
  if (cycle < m_cycle) m_cycle = cycle;  // a sequence rewound this tween for its next loop
  // A long frame may cross several cycles. With duration 0.5 and t 1.2, cycles 0 and 1 are each
  // applied at their end and reported, then cycle 2 is applied at 0.2. A callback may kill the
  // tween, which stops the loop.
  while (m_cycle < cycle && !m_killed) {
    ApplyCycle(m_duration, m_cycle);
    Invoke(m_onStepComplete, "tween OnStepComplete");
    ++m_cycle;
  }
  if (!m_killed) {
    ApplyCycle(position, cycle);
    Invoke(m_onUpdate, "tween OnUpdate");
  }
  // The loop above stops before the last cycle, so its step is reported here, once, however often
  // the end is revisited.
  if (end && !m_completed && !m_killed) {
    m_completed = true;
    Invoke(m_onStepComplete, "tween OnStepComplete");
    Invoke(m_onComplete, "tween OnComplete");
  }
  // Moving back from the end lets the completion callbacks run again on the next pass.
  if (!end) m_completed = false;
  m_inGoto = false;
  return end || m_killed;
}

bool Tween::Advance(float dt) {
  if (m_killed) return false;
  // Checked before any getter or setter can touch the target.
  if (TargetLost()) {
    m_killed = true;
    return false;
  }
  if (m_paused) return true;
  bool done = GotoElapsed(m_elapsed + dt * m_timeScale);
  // Carries out a Complete requested by a callback during the step; it kills the tween, so OnKill
  // is not run again below.
  if (m_completeRequested && !m_killed) Complete();
  if (done && !m_killed) {
    m_killed = true;
    Invoke(m_onKill, "tween OnKill");
  }
  return !m_killed;
}

void Tween::Kill(bool complete) {
  if (m_killed) return;
  if (complete) {
    Complete();
    return;
  }
  m_killed = true;
  Invoke(m_onKill, "tween OnKill");
}

void Tween::Complete() {
  if (m_killed) return;
  if (m_inGoto) {  // asked from one of its own callbacks: finish once the step is over
    m_completeRequested = true;
    return;
  }
  if (TargetLost()) {
    m_killed = true;
    return;
  }
  if (m_loops < 0) {
    // Reads the start values first, since there would be nothing to apply otherwise.
    if (!m_started) GotoElapsed(m_delay);
    if (!m_killed) {
      m_inGoto = true;
      // In an odd yoyo cycle this end is the start value.
      ApplyCycle(m_duration, m_cycle);
      m_completed = true;
      Invoke(m_onComplete, "tween OnComplete");
      m_inGoto = false;
    }
  } else {
    // The extra second keeps rounding from stopping short of the end.
    GotoElapsed(FullDuration() + 1.0f);
  }
  if (!m_killed) {
    m_killed = true;
    Invoke(m_onKill, "tween OnKill");
  }
}

}  // namespace eng
