/*
 * Plays one clip at a time on its object: each frame the clock moves on, the pose for that time is
 * applied, and the events just passed go to the receivers. Play and Stop both raise m_play, and
 * Advance and Raise compare it after calling receivers to learn whether their play was replaced.
 * Waits rely on the same number. m_clip points into the states owned by m_controller.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(Animator);

void Animator::DescribeFields(FieldList<Animator>& f) {
  f.Add("controller", &Animator::controller);
  f.Add("speed", &Animator::speed);
  f.Add("unscaledTime", &Animator::unscaledTime);
}

namespace {
constexpr float kTimeSlack = 1e-5f;
const std::string kNone;
}  // namespace

bool AnimatorStateWait::IsDone() const {
  Animator* a = animator.get();
  // Comparing play numbers rather than names means that replaying the same state also finishes the
  // wait. A looping clip doesn't set m_ended, so its wait lasts until Play, Stop or disabling.
  return !a || a->m_play != play || a->m_ended || !a->isActiveAndEnabled();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> c) {
  m_controller = std::move(c);
  // The clip belonged to the previous controller's states, so it is dropped before a new default
  // is looked up.
  m_clip = nullptr;
  if (m_controller && !m_controller->defaultState.empty() && isActiveAndEnabled()) Play(m_controller->defaultState);
}

bool Animator::EnsureController() {
  if (controller.empty() || controller == m_loadedAddress) return false;
  // Recorded before loading, so a failed address isn't tried again on each Update.
  m_loadedAddress = controller;
  m_controller = AnimatorController::Load(controller);
  return true;
}

void Animator::Awake() { EnsureController(); }

void Animator::OnEnable() {
  EnsureController();
  if (m_controller && !m_controller->defaultState.empty()) Play(m_controller->defaultState);
}

void Animator::Update() {
  // The address may be set after the component woke (added to an active object by code).
  if (EnsureController() && m_controller && !m_controller->defaultState.empty()) Play(m_controller->defaultState);
  Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime());
}

void Animator::Play(const std::string& state, float normalizedTime) {
  const AnimationClip* clip = m_controller ? m_controller->Find(state) : nullptr;
  if (!clip) {
    Log::WarningF("Animator on \"{0}\": no state \"{1}\"", gameObject().name(), state);
    return;
  }
  // Raised only once the state is found: an unknown name leaves the current play and its waits
  // untouched.
  ++m_play;
  m_clip = clip;
  m_time = std::clamp(normalizedTime, 0.0f, 1.0f) * clip->length;
  m_fresh = true;
  m_ended = false;
  clip->Apply(gameObject(), m_time);
}

void Animator::Stop() {
  ++m_play;
  m_clip = nullptr;
  m_ended = true;
}

const std::string& Animator::currentState() const { return m_clip ? m_clip->name : kNone; }

float Animator::normalizedTime() const { return m_clip ? m_time / m_clip->length : 0; }

std::shared_ptr<AnimatorStateWait> Animator::WaitForEnd() {
  return std::make_shared<AnimatorStateWait>(AnimatorStateWait{Handle<Animator>(this), m_play});
}

void Animator::Raise(float from, float to) {
  const AnimationClip* clip = m_clip;
  int play = m_play;
  for (const AnimEvent& e : clip->events) {
    // With from 0.2 and to 0.4, an event at 0.2 was sent by the previous step and is skipped,
    // while one at 0.4 is sent now.
    bool crossed = (from < 0 ? e.time >= -kTimeSlack : e.time > from + kTimeSlack) && e.time <= to + kTimeSlack;
    if (!crossed) continue;
    std::vector<IAnimationEventReceiver*> receivers;
    gameObject().GetComponents(receivers);
    for (IAnimationEventReceiver* r : receivers) {
      Guarded("animation event", [&] { r->OnAnimationEvent(e.function, e.parameter); });
      // A receiver may replay, stop, hide or destroy: the rest of this pass is void then.
      if (m_play != play || !isActiveAndEnabled()) return;
    }
  }
}

void Animator::Advance(float dt) {
  if (!m_clip || m_ended) return;
  const AnimationClip* clip = m_clip;
  int play = m_play;
  float from = m_fresh ? -1.0f : m_time;
  m_fresh = false;
  float to = m_time + dt * speed;
  // Length 0.5, time 0.4 and a step of 0.3 give to = 0.7: raise (0.4, 0.5], wrap to 0.2, then
  // raise from time 0 up to 0.2. A zero length would wrap forever, so it takes the one-shot path
  // below.
  if (clip->loop && clip->length > 0) {
    // Each wrap finishes the cycle's events; the next cycle includes its time-0 events.
    while (to + kTimeSlack >= clip->length) {
      Raise(from, clip->length);
      if (m_play != play || !isActiveAndEnabled()) return;
      // The slack can wrap a hair before the full length, which would leave a tiny negative time.
      to = std::max(0.0f, to - clip->length);
      from = -1;
    }
    m_time = to;
    clip->Apply(gameObject(), m_time);
    Raise(from, to);
    return;
  }
  bool end = to + kTimeSlack >= clip->length;
  m_time = end ? clip->length : to;
  clip->Apply(gameObject(), m_time);
  Raise(from, m_time);
  // A receiver of the final events may have started another state, which must not be marked as
  // ended.
  if (m_play != play || !isActiveAndEnabled()) return;
  if (end) {
    m_ended = true;
    if (!clip->next.empty()) Play(clip->next);
  }
}

}  // namespace eng
