/*
 * Turns linear progress into eased progress with one formula per curve. The in and in-out forms of
 * elastic and bounce are derived from their out forms by mirroring, so a change to an out helper
 * changes the whole family. The parameter s matters only to the back and elastic curves.
 */
#include "engine/motion/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace eng {

namespace {

// Four parabolas of equal steepness. The first reaches 1 at t = 1/2.75, about 0.364, because n
// equals d squared; the others dip to 0.75, 0.9375 and 0.984375 and return to 1 where the next
// begins.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float OutElastic(float t, float amplitude) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  constexpr float period = 0.3f;
  // asin needs an argument of at most 1, so smaller amplitudes are raised to 1.
  float a = amplitude < 1 ? 1 : amplitude;
  // This phase shift makes the wave start at -1 when t is 0, which the final + 1 turns into 0.
  float s = period / (2 * kPi) * std::asin(1 / a);
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / period) + 1;
}

// In-out from an out curve: the first half mirrors it.
template <class F>
float InOutFrom(F out, float t) {
  // At t 0.25 this gives (1 - out(0.5)) / 2 and at 0.75 (out(0.5) + 1) / 2; the halves meet at 0.5
  // because out(0) is 0.
  return t < 0.5f ? (1 - out(1 - 2 * t)) * 0.5f : (out(2 * t - 1) + 1) * 0.5f;
}

}  // namespace

float EaseEvaluate(Ease ease, float t, float s) {
  // Makes the ends exact and clamps progress outside the range. InExpo, for one, would otherwise
  // start at 2^-10, about 0.001.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) * 0.5f;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) * 0.5f;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) * 0.5f;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) * 0.5f;
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) * 0.5f;
    case Ease::InExpo: return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) * 0.5f : (2 - std::pow(2.0f, -20 * t + 10)) * 0.5f;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) * 0.5f : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) * 0.5f;
    case Ease::InElastic: return 1 - OutElastic(1 - t, s);
    case Ease::OutElastic: return OutElastic(t, s);
    case Ease::InOutElastic: return InOutFrom([s](float x) { return OutElastic(x, s); }, t);
    // Goes negative first: with s 1.70158 and t 0.5 the result is about -0.088.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    // The mirror of InBack, 1 - InBack(1 - t), written with u = t - 1, so it passes 1 before
    // settling.
    case Ease::OutBack: {
      float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      // The overshoot is enlarged because each half of the curve is scaled down by 0.5.
      float s2 = s * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((s2 + 1) * 2 * t - s2)) * 0.5f
                      : (std::pow(2 * t - 2, 2.0f) * ((s2 + 1) * (t * 2 - 2) + s2) + 2) * 0.5f;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOutFrom(OutBounce, t);
  }
  // Reached only by a value outside the enumerators, which is treated as linear.
  return t;
}

}  // namespace eng
