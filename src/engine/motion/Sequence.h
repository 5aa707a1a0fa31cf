#pragma once
// A timeline of tweens and callbacks. Append puts a tween after everything so far, Join
// starts it with the last appended or inserted one, Insert at a given time; intervals
// and callbacks likewise. Nested tweens are driven by the sequence only (their own
// delays and loops still apply, endless loops count once); callbacks run once per cycle
// when the timeline reaches their time. Build a sequence before its first frame.
#include <vector>

#include "engine/motion/Tween.h"

namespace eng {

class Sequence : public Tween {
 public:
  Sequence() = default;

  SequencePtr Append(TweenPtr tween);
  SequencePtr Join(TweenPtr tween);
  SequencePtr Insert(float atTime, TweenPtr tween);
  SequencePtr Prepend(TweenPtr tween);
  SequencePtr AppendInterval(float seconds);
  SequencePtr PrependInterval(float seconds);
  SequencePtr AppendCallback(Action<> callback);
  SequencePtr InsertCallback(float atTime, Action<> callback);

  bool Concerns(const Object* target) const override;

 protected:
  void ApplyCycle(float position, int cycle) override;

 private:
  struct Item {
    float start = 0;
    TweenPtr tween;
    Action<> callback;
    bool fired = false;
  };
  SequencePtr Self() { return std::static_pointer_cast<Sequence>(shared_from_this()); }
  void Add(float start, TweenPtr tween, Action<> callback);
  void ShiftAll(float seconds);

  std::vector<Item> m_items;  // by start time, then by order of adding
  float m_lastStart = 0;
  int m_appliedCycle = -1;
};

}  // namespace eng
