/*
 * Swings a value around the start captured in Startup. Each update writes that start plus the
 * punch times a factor, not a change to the current value, so errors do not add up and the factor
 * 0 at the end restores the start.
 */
#include "engine/motion/PunchTweener.h"

#include <algorithm>
#include <cmath>

namespace eng {

std::shared_ptr<PunchTweener> PunchTweener::Make(Getter getter, Setter setter, Vector3 punch, float duration,
                                                 int vibrato, float elasticity) {
  auto t = std::make_shared<PunchTweener>();
  t->m_getter = std::move(getter);
  t->m_setter = std::move(setter);
  t->m_punch = punch;
  t->m_duration = std::max(0.0f, duration);
  t->m_vibrato = std::max(1, vibrato);
  t->m_elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  return t;
}

float PunchTweener::Offset(float p, int vibrato, float elasticity) {
  if (p <= 0 || p >= 1) return 0;
  // vibrato swings out and back: 2 * vibrato + 1 half waves, the first one outwards.
  float wave = std::sin(p * kPi * static_cast<float>(2 * vibrato + 1));
  float decay = 1 - p;
  // Elasticity scales only the inward swings, and 0 removes them. With vibrato 1 and p 0.5 the
  // wave is -1 and the decay 0.5, giving -0.5 at elasticity 1.
  return wave < 0 ? wave * decay * elasticity : wave * decay;
}

void PunchTweener::Startup() {
  m_start = m_getter();
  m_captured = true;
}

void PunchTweener::ApplyCycle(float position, int cycle) {
  if (!m_captured) return;
  float f = Offset(EasedProgress(position, cycle), m_vibrato, m_elasticity);
  m_setter(m_start + m_punch * f);
}

}  // namespace eng
