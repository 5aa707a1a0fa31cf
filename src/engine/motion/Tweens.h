#pragma once
// The tweening facility's entry points. Every tween made here is registered with the
// current app's TweenManager and starts on the next tween phase; appending it to a
// sequence hands it over to the sequence.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/motion/Ease.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tweener.h"

namespace eng {

class Tweens {
 public:
  // The ease of tweens that name none.
  static inline Ease defaultEase = Ease::OutQuad;

  static SequencePtr Sequence();
  // A value tween through a getter and a setter, with no target.
  template <class T>
  static TweenPtr To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
    auto t = Tweener<T>::Make(std::move(getter), std::move(setter), end, duration);
    Register(t);
    return t;
  }
  // The same bound to target: it dies, without callbacks, with the target.
  template <class T>
  static TweenPtr To(Handle<Object> target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                     float duration) {
    auto t = Tweener<T>::Make(std::move(getter), std::move(setter), end, duration);
    t->SetTarget(std::move(target));
    Register(t);
    return t;
  }
  // A pause that only calls back: Delay(1)->OnComplete(f).
  static TweenPtr Delay(float seconds);

  // Kill or complete every tween of target (of a GameObject: also those of its
  // components); sequences holding such a tween go with it. Returns how many.
  static int Kill(const Object* target, bool complete = false);
  static int Complete(const Object* target) { return Kill(target, true); }
  static int KillById(const std::string& id, bool complete = false);
  static int KillAll(bool complete = false);
  static int PlayingCount();
  static int PlayingCountById(const std::string& id);

  static void Register(const TweenPtr& tween);
};

// Generic value tween of a target object's property, for graphics of the UI toolkit.
template <class T>
TweenPtr TweenTo(Handle<Object> target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                 float duration) {
  return Tweens::To<T>(std::move(target), std::move(getter), std::move(setter), end, duration);
}

}  // namespace eng
