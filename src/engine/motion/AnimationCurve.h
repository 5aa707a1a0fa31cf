#pragma once
// A curve of keyframes with tangents (cubic Hermite between keys), as authored in
// templates for custom eases and scale players. Outside its keys it holds the end values.
#include <vector>

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

  float Evaluate(float time) const;
  void AddKey(Keyframe key);
  const std::vector<Keyframe>& keys() const { return m_keys; }
  bool empty() const { return m_keys.empty(); }
  // First to last key time.
  float duration() const { return m_keys.empty() ? 0 : m_keys.back().time - m_keys.front().time; }

 private:
  std::vector<Keyframe> m_keys;  // sorted by time
};

}  // namespace eng
