#pragma once
// Frame time, as the frame loop sets it. Scaled time stops when timeScale is 0;
// unscaled time always runs. On the manual clock every frame lasts the same fixed delta.
#include <cstdint>

namespace eng {

struct TimeState {
  double time = 0;          // scaled seconds since start
  double unscaledTime = 0;  // real (or manual) seconds since start
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.1f;
  int64_t frameCount = 0;
};

class Time {
 public:
  static float deltaTime() { return s_state.deltaTime; }
  static float unscaledDeltaTime() { return s_state.unscaledDeltaTime; }
  static float time() { return static_cast<float>(s_state.time); }
  static double timeAsDouble() { return s_state.time; }
  static float unscaledTime() { return static_cast<float>(s_state.unscaledTime); }
  static double unscaledTimeAsDouble() { return s_state.unscaledTime; }
  static float realtimeSinceStartup() { return static_cast<float>(s_state.unscaledTime); }
  static int64_t frameCount() { return s_state.frameCount; }
  static float timeScale() { return s_state.timeScale; }
  static void SetTimeScale(float s) { s_state.timeScale = s < 0 ? 0 : s; }
  static float fixedDeltaTime() { return s_state.fixedDeltaTime; }
  static void SetFixedDeltaTime(float s) { s_state.fixedDeltaTime = s; }

  static TimeState& state() { return s_state; }

 private:
  static inline TimeState s_state;
};

}  // namespace eng
