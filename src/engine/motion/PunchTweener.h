#pragma once
// A punch: the value springs out by `punch`, swings back past its start (by `elasticity`,
// 0..1, of each swing) `vibrato` times with a decaying amplitude, and ends exactly at its
// start value.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

namespace eng {

class PunchTweener : public Tween {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(const Vector3&)>;

  static std::shared_ptr<PunchTweener> Make(Getter getter, Setter setter, Vector3 punch, float duration,
                                            int vibrato = 10, float elasticity = 1);
  // The punch offset factor at progress p (0..1); 0 at both ends.
  static float Offset(float p, int vibrato, float elasticity);

 protected:
  void Startup() override;
  void ApplyCycle(float position, int cycle) override;

 private:
  Getter m_getter;
  Setter m_setter;
  Vector3 m_punch;
  Vector3 m_start;
  int m_vibrato = 10;
  float m_elasticity = 1;
  bool m_captured = false;
};

}  // namespace eng
