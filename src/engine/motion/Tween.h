#pragma once
// A tween: a change over time, advanced by the tween service once a frame in the tween
// phase, by scaled time (or unscaled time after SetUpdate(true)). A tween bound to a
// target (SetTarget, set by every helper) dies silently, without callbacks, once the
// target is destroyed. Setters return the tween itself so calls chain:
//   DOScale(t, 1, 0.3f)->SetEase(Ease::OutBack)->OnComplete(done);
// Timeline: delay (first loop only), then `loops` cycles of `duration` seconds.
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Ease.h"

namespace eng {

enum class LoopType { Restart, Yoyo, Incremental };

class Tween;
class Sequence;
using TweenPtr = std::shared_ptr<Tween>;
using SequencePtr = std::shared_ptr<Sequence>;

class Tween : public std::enable_shared_from_this<Tween> {
 public:
  virtual ~Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  TweenPtr SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  // A custom curve over the progress 0..1 (the curve's own time span is mapped to it).
  TweenPtr SetEase(AnimationCurve curve);
  TweenPtr SetDelay(float seconds);
  // loops: number of cycles; -1 repeats for ever (not inside a sequence).
  TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
  TweenPtr SetUpdate(bool ignoreTimeScale);
  TweenPtr SetTarget(Handle<Object> target);
  TweenPtr SetId(std::string id);
  // The end value is an offset from the start value.
  TweenPtr SetRelative(bool relative = true);
  // Plays from the given value to the current one instead.
  TweenPtr From();
  TweenPtr SetTimeScale(float scale);
  TweenPtr OnStart(Action<> callback);
  TweenPtr OnUpdate(Action<> callback);
  TweenPtr OnStepComplete(Action<> callback);
  TweenPtr OnComplete(Action<> callback);
  TweenPtr OnKill(Action<> callback);

  // Kill stops the tween where it is; with complete, it first jumps to the end (end
  // values set, remaining callbacks and OnComplete run). A killed tween never runs again.
  void Kill(bool complete = false);
  // Jumps to the end and kills. An endless loop ends at the end of its current cycle.
  void Complete();
  void Pause() { m_paused = true; }
  void Play() { m_paused = false; }
  void TogglePause() { m_paused = !m_paused; }

  bool IsActive() const { return !m_killed; }
  bool IsPlaying() const { return !m_killed && !m_paused; }
  bool IsComplete() const { return m_completed; }
  // Over (completed or killed): a routine may co_await a TweenPtr.
  bool IsDone() const { return m_killed; }
  float Duration(bool includeLoops = true) const;
  float Elapsed(bool includeLoops = true) const;
  float Delay() const { return m_delay; }
  int Loops() const { return m_loops; }
  float timeScale() const { return m_timeScale; }
  bool ignoreTimeScale() const { return m_ignoreTimeScale; }
  const std::string& id() const { return m_id; }
  Object* target() const { return m_target.get(); }
  bool hasTarget() const { return static_cast<bool>(m_target.token()); }
  bool nested() const { return m_nested; }
  // The whole timeline, delay included (an endless loop counts one cycle).
  float FullDuration() const;

  // Advances by dt seconds of this tween's own time (timeScale applied here). Returns
  // false once the tween is over (completed or killed). For the tween service.
  bool Advance(float dt);
  // Whether the target (if any) is gone, which kills the tween without callbacks.
  bool TargetLost() const { return hasTarget() && !m_target; }
  // Whether this tween or a tween nested in it moves target (for kill and complete by target).
  virtual bool Concerns(const Object* target) const;

 protected:
  Tween() = default;
  // Captures start values; called once, when the delay has passed.
  virtual void Startup() {}
  // Applies the cycle position 0..duration. cycle counts from 0; the eased progress of a
  // value tween comes from EasedProgress.
  virtual void ApplyCycle(float position, int cycle) = 0;
  float EasedProgress(float position, int cycle) const;
  bool Reversed(int cycle) const { return m_loopType == LoopType::Yoyo && (cycle % 2) == 1; }
  void Invoke(const Action<>& callback, const char* what);

  // Moves the timeline to elapsed seconds (delay included), running what it crosses.
  // Returns true when the end is reached.
  bool GotoElapsed(float elapsed);

  float m_duration = 0;
  bool m_relative = false;
  bool m_from = false;
  LoopType m_loopType = LoopType::Restart;

 private:
  friend class Sequence;
  friend class TweenManager;
  void KillSilently() { m_killed = true; }

  Ease m_ease = Ease::Unset;
  float m_overshoot = kDefaultOvershoot;
  std::optional<AnimationCurve> m_curve;
  float m_delay = 0;
  int m_loops = 1;
  bool m_ignoreTimeScale = false;
  float m_timeScale = 1;
  Handle<Object> m_target;
  std::string m_id;
  Action<> m_onStart, m_onUpdate, m_onStepComplete, m_onComplete, m_onKill;

  float m_elapsed = 0;
  int m_cycle = 0;
  bool m_started = false;
  bool m_completed = false;
  bool m_killed = false;
  bool m_paused = false;
  bool m_nested = false;
  bool m_inGoto = false;
  bool m_completeRequested = false;
};

}  // namespace eng
