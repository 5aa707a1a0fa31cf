#pragma once
// The animator stand-in: plays the states of a clip file on its object. Enabling the
// component restarts its default state from the beginning (so showing a pooled effect
// replays it). Each frame the current state's tracks are applied and the events its time
// passed are sent, in time order, to every IAnimationEventReceiver on the object. A state
// that does not loop raises its events once per play; at its end it goes on to its next
// state or holds its last pose.
#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/templates/FieldList.h"

namespace eng {

class Animator;

// Done once the state it was made for has ended, been replaced, or its animator is gone.
struct AnimatorStateWait {
  Handle<Animator> animator;
  int play = 0;
  bool IsDone() const;
};

class Animator : public Component {
  ENG_COMPONENT(Animator)

 public:
  // The clip file's address ("Anim/Pop"), read when the component wakes.
  std::string controller;
  float speed = 1;
  bool unscaledTime = false;

  Animator() = default;
  Animator(const Animator& o)
      : Component(o),
        controller(o.controller),
        speed(o.speed),
        unscaledTime(o.unscaledTime),
        m_controller(o.m_controller),
        m_loadedAddress(o.m_loadedAddress) {}

  void SetController(std::shared_ptr<const AnimatorController> c);
  const AnimatorController* controllerData() const { return m_controller.get(); }
  // Starts a state (from normalizedTime of its length). An unknown state logs a warning.
  void Play(const std::string& state, float normalizedTime = 0);
  void Stop();
  const std::string& currentState() const;
  float time() const { return m_time; }
  float normalizedTime() const;
  bool isPlaying() const { return m_clip && !m_ended; }
  // For routines: co_await animator->WaitForEnd();
  std::shared_ptr<AnimatorStateWait> WaitForEnd();
  // Advances by dt (the frame does this with the frame's delta).
  void Advance(float dt);

  static void DescribeFields(FieldList<Animator>& f);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  friend struct AnimatorStateWait;
  void Raise(float from, float to);  // events in (from, to]; from < 0 includes time 0
  bool EnsureController();           // loads `controller` when it changed; true if it did

  std::shared_ptr<const AnimatorController> m_controller;
  std::string m_loadedAddress;
  const AnimationClip* m_clip = nullptr;
  float m_time = 0;
  bool m_fresh = false;  // not advanced yet since Play
  bool m_ended = false;
  int m_play = 0;
};

}  // namespace eng
