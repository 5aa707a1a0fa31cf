/*
 * Flattens a path into a polyline and moves a value along it by distance. Make only stores the
 * settings; Startup reads the start value through the getter, samples the path and sums the
 * lengths, so the path begins wherever the value is at that moment. ApplyCycle then converts eased
 * progress to a point and hands it to the setter.
 */
#include "engine/motion/PathTweener.h"

#include <algorithm>

namespace eng {

namespace {

// Runs from p1 at t 0 to p2 at t 1; p0 and p3 only shape the tangents.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
  float t2 = t * t, t3 = t2 * t;
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vector3 Bezier(Vector3 p0, Vector3 c1, Vector3 c2, Vector3 p1, float t) {
  float u = 1 - t;
  return p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + p1 * (t * t * t);
}

}  // namespace

std::shared_ptr<PathTweener> PathTweener::Make(Getter getter, Setter setter, std::vector<Vector3> waypoints,
                                               float duration, PathType type, int resolution) {
  auto t = std::make_shared<PathTweener>();
  t->m_getter = std::move(getter);
  t->m_setter = std::move(setter);
  t->m_waypoints = std::move(waypoints);
  t->m_duration = std::max(0.0f, duration);
  t->m_type = type;
  // At least one sample per segment, so each curved segment contributes its end point.
  t->m_resolution = std::max(1, resolution);
  return t;
}

std::vector<Vector3> PathTweener::Sample(Vector3 start, const std::vector<Vector3>& waypoints, PathType type,
                                         int resolution) {
  std::vector<Vector3> out{start};
  if (type == PathType::Linear) {
    out.insert(out.end(), waypoints.begin(), waypoints.end());
    return out;
  }
  if (type == PathType::CubicBezier) {
    Vector3 from = start;
    // Waypoints that do not complete a group of three are ignored: five of them make one segment.
    for (size_t i = 0; i + 2 < waypoints.size(); i += 3) {
      // Starts at 1 because the segment's first point is already in the list; two segments at
      // resolution 10 give 21 samples.
      for (int k = 1; k <= resolution; ++k)
        out.push_back(Bezier(from, waypoints[i], waypoints[i + 1], waypoints[i + 2],
                             static_cast<float>(k) / static_cast<float>(resolution)));
      from = waypoints[i + 2];
    }
    return out;
  }
  std::vector<Vector3> pts{start};
  pts.insert(pts.end(), waypoints.begin(), waypoints.end());
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    // The first and last segments lack an outer neighbour, so their own end point stands in for
    // it.
    Vector3 p0 = i == 0 ? pts[0] : pts[i - 1];
    Vector3 p3 = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
    for (int k = 1; k <= resolution; ++k)
      out.push_back(CatmullRom(p0, pts[i], pts[i + 1], p3, static_cast<float>(k) / static_cast<float>(resolution)));
  }
  return out;
}

void PathTweener::Startup() {
  m_samples = Sample(m_getter(), m_waypoints, m_type, m_resolution);
  m_lengths.assign(m_samples.size(), 0);
  for (size_t i = 1; i < m_samples.size(); ++i)
    m_lengths[i] = m_lengths[i - 1] + Vector3::Distance(m_samples[i - 1], m_samples[i]);
}

Vector3 PathTweener::At(float fraction) const {
  if (m_samples.empty()) return {};
  float total = m_lengths.back();
  // A path without length has no direction to follow and would divide by zero, so its last point
  // is returned.
  if (m_samples.size() == 1 || total <= 0) return m_samples.back();
  // The clamp holds the value at the path's ends when an ease overshoots 0..1.
  float d = std::clamp(fraction, 0.0f, 1.0f) * total;
  // With lengths 0, 3, 7 and fraction 0.5, d is 3.5, the search stops at index 2 and t is (3.5 -
  // 3) / 4 = 0.125.
  auto it = std::lower_bound(m_lengths.begin(), m_lengths.end(), d);
  // A distance of 0 finds index 0, which has no sample before it, hence the lower bound of 1.
  size_t i = std::clamp<size_t>(static_cast<size_t>(it - m_lengths.begin()), 1, m_samples.size() - 1);
  float seg = m_lengths[i] - m_lengths[i - 1];
  float t = seg > 0 ? (d - m_lengths[i - 1]) / seg : 1;
  return Vector3::Lerp(m_samples[i - 1], m_samples[i], t);
}

void PathTweener::ApplyCycle(float position, int cycle) {
  if (m_samples.empty()) return;
  m_setter(At(EasedProgress(position, cycle)));
}

}  // namespace eng
