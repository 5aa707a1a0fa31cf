#pragma once
// A move along a path that starts at the current value and runs through the waypoints at
// an even speed (the eased progress is a fraction of the path's length).
//   Linear: straight segments. CatmullRom: a smooth curve through every waypoint.
//   CubicBezier: waypoints in threes, (control 1, control 2, end point) per segment.
// resolution: samples per segment of a curved path.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

namespace eng {

enum class PathType { Linear, CatmullRom, CubicBezier };

class PathTweener : public Tween {
 public:
  using Getter = std::function<Vector3()>;
  using Setter = std::function<void(const Vector3&)>;

  static std::shared_ptr<PathTweener> Make(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration,
                                           PathType type = PathType::Linear, int resolution = 10);
  // The sampled polyline from a start point (for drawing and tests).
  static std::vector<Vector3> Sample(Vector3 start, const std::vector<Vector3>& waypoints, PathType type,
                                     int resolution);
  const std::vector<Vector3>& samples() const { return m_samples; }

 protected:
  void Startup() override;
  void ApplyCycle(float position, int cycle) override;

 private:
  Vector3 At(float fraction) const;

  Getter m_getter;
  Setter m_setter;
  std::vector<Vector3> m_waypoints;
  PathType m_type = PathType::Linear;
  int m_resolution = 10;
  std::vector<Vector3> m_samples;
  std::vector<float> m_lengths;  // cumulative, one per sample
};

}  // namespace eng
