#pragma once
// A tween of one value through a getter and a setter: the start value is read when the
// delay has passed, so chained tweens of the same value start where the previous ended.
#include <functional>
#include <memory>

#include "engine/motion/Tween.h"
#include "engine/motion/TweenValue.h"

namespace eng {

template <class T>
class Tweener : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // Adjusts the captured start and end (rotations take the short way round).
  using Capture = std::function<void(T& start, T& end)>;

  static std::shared_ptr<Tweener> Make(Getter getter, Setter setter, T end, float duration) {
    auto t = std::make_shared<Tweener>();
    t->m_getter = std::move(getter);
    t->m_setter = std::move(setter);
    t->m_endArg = end;
    t->m_duration = duration < 0 ? 0 : duration;
    return t;
  }

  Tweener() = default;
  void SetCapture(Capture capture) { m_capture = std::move(capture); }
  const T& startValue() const { return m_start; }
  const T& endValue() const { return m_started ? m_end : m_endArg; }

 protected:
  void Startup() override {
    T current = m_getter();
    T end = m_relative ? TweenValue<T>::Add(current, m_endArg) : m_endArg;
    if (m_from) {
      m_start = end;
      m_end = current;
    } else {
      m_start = current;
      m_end = end;
    }
    if (m_capture) m_capture(m_start, m_end);
    m_started = true;
  }

  void ApplyCycle(float position, int cycle) override {
    if (!m_started) return;
    T v = TweenValue<T>::Lerp(m_start, m_end, EasedProgress(position, cycle));
    if (m_loopType == LoopType::Incremental && cycle > 0)
      v = TweenValue<T>::Add(v, TweenValue<T>::Scale(TweenValue<T>::Sub(m_end, m_start), static_cast<float>(cycle)));
    m_setter(v);
  }

  Getter m_getter;
  Setter m_setter;
  Capture m_capture;
  T m_endArg{};
  T m_start{};
  T m_end{};
  bool m_started = false;
};

}  // namespace eng
