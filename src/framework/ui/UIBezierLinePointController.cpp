/*
 * Fits a smooth curve through path points, samples it at near-equal distances and offsets the
 * samples into an upper and a lower edge. PathControlPointGenerator pads the path so that each
 * pair of neighbouring points has a curve section; FindPointPosition and Velocity evaluate a
 * section. PointListAverage must run before InitMeshPath, which reads its samples and tangents.
 */
#include "framework/ui/UIBezierLinePointController.h"

#include <algorithm>
#include <cmath>

#include "framework/ui/LineMesh.h"

namespace Game::Framework {

using eng::Vector3;

namespace {
bool Same(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 0.00001f; }

// The section and in-section parameter of t.
void Section(const std::vector<Vector3>& pts, float t, Vector3& a, Vector3& b, Vector3& c, Vector3& d, float& u) {
  int L = static_cast<int>(pts.size());
  // Six control points make three sections: t 0.5 gives s 1.5, so section 1 with u 0.5.
  float s = t * static_cast<float>(L - 3);
  // At t 1, s equals the section count; the cap keeps the last section with u 1 instead of reading
  // past the end.
  int i = std::min(static_cast<int>(std::floor(s)), L - 4);
  i = std::max(i, 0);
  u = s - static_cast<float>(i);
  a = pts[i];
  b = pts[i + 1];
  c = pts[i + 2];
  d = pts[i + 3];
}
}  // namespace

std::vector<Vector3> UIBezierLinePointController::PathControlPointGenerator(const std::vector<Vector3>& path) {
  size_t n = path.size();
  if (n < 2) return {};
  std::vector<Vector3> out(n + 2);
  std::copy(path.begin(), path.end(), out.begin() + 1);
  // Mirrors the neighbour across each end: points at 0 and 2 get extra ones at -2 and 4.
  out[0] = path[0] + (path[0] - path[1]);
  out[n + 1] = path[n - 1] + (path[n - 1] - path[n - 2]);
  if (Same(path[0], path[n - 1]) && n > 2) {
    // A closed path borrows the neighbours across the seam instead, so the direction runs on
    // smoothly there.
    out[0] = path[n - 2];
    out[n + 1] = path[1];
  }
  return out;
}

Vector3 UIBezierLinePointController::FindPointPosition(const std::vector<Vector3>& pts, float t) {
  if (pts.size() < 4) return pts.empty() ? Vector3{} : pts[0];
  Vector3 a, b, c, d;
  float u;
  Section(pts, t, a, b, c, d, u);
  // Catmull-Rom polynomial: u 0 yields b and u 1 yields c, so the curve passes through the path
  // points.
  return ((-a + b * 3 - c * 3 + d) * (u * u * u) + (a * 2 - b * 5 + c * 4 - d) * (u * u) + (c - a) * u + b * 2) * 0.5f;
}

Vector3 UIBezierLinePointController::Velocity(const std::vector<Vector3>& pts, float t) {
  if (pts.size() < 4) return Vector3{1, 0, 0};
  Vector3 a, b, c, d;
  float u;
  Section(pts, t, a, b, c, d, u);
  return (-a + b * 3 - c * 3 + d) * (1.5f * u * u) + (a * 2 - b * 5 + c * 4 - d) * u + (c - a) * 0.5f;
}

std::vector<Vector3> UIBezierLinePointController::PointListAverage(const std::vector<Vector3>& path, float dx) {
  m_MeshInitialized = false;
  m_PointList.clear();
  m_PointT.clear();
  m_PointNormal.clear();
  std::vector<Vector3> pts = PathControlPointGenerator(path);
  if (pts.empty()) return m_PointList;
  dx = std::max(dx, 0.001f);
  Vector3 p = path.front();
  m_PointList.push_back(p);
  m_PointT.push_back(0);
  // These are tangents; InitMeshPath turns them into perpendiculars.
  m_PointNormal.push_back(Velocity(pts, 0));
  float t = 0, h = 0.01f;
  while (t + h < 1 && m_PointList.size() < kMaxSamples) {
    Vector3 q = FindPointPosition(pts, t + h);
    float lo = 0, hi = 0;
    // Bisection on the step; bounded, since a curve that stands still never reaches dx.
    for (int iter = 0; iter < 64 && std::fabs(Vector3::Distance(p, q) - dx) > dx * 0.01f; ++iter) {
      if (Vector3::Distance(p, q) > dx) {
        hi = h;
        h = (lo + h) / 2;
      } else {
        lo = h;
        // Doubles until one step is too long, then halves the bracket: on a straight unit path
        // with dx 0.25, h goes 0.01, 0.02 and on up to 0.32, then 0.24, 0.28, 0.26, 0.25.
        h = hi == 0 ? h * 2 : (hi + h) / 2;
      }
      q = FindPointPosition(pts, t + h);
    }
    // A step that lands on or past the end would overshoot the last point.
    if (t + h >= 1 || !(h > 0)) break;
    m_PointList.push_back(q);
    t += h;
    m_PointT.push_back(t);
    m_PointNormal.push_back(Velocity(pts, t));
    p = q;
  }
  m_PointList.push_back(path.back());
  m_PointT.push_back(1);
  m_PointNormal.push_back(Velocity(pts, t));
  return m_PointList;
}

std::vector<Vector3> UIBezierLinePointController::PointList(const std::vector<Vector3>& path, int pointSize) const {
  std::vector<Vector3> pts = PathControlPointGenerator(path);
  std::vector<Vector3> out;
  if (pts.empty() || pointSize <= 0) return out;
  int m = pointSize * static_cast<int>(path.size());
  // Counting starts at 1, so the point at t 0 is not in the result.
  for (int i = 1; i <= m; ++i) out.push_back(FindPointPosition(pts, static_cast<float>(i) / static_cast<float>(m)));
  return out;
}

void UIBezierLinePointController::InitMeshPath(float lineWidth) {
  // PointListAverage clears the flag, so new samples rebuild the edges even at the same width.
  if (lineWidth == m_LineWidth && m_MeshInitialized) return;
  m_LineWidth = lineWidth;
  m_MeshInitialized = true;
  m_LineUpPath.resize(m_PointList.size());
  m_LineDownPath.resize(m_PointList.size());
  for (size_t i = 0; i < m_PointList.size(); ++i) {
    Vector3 n = LineMesh::Perpendicular(m_PointNormal[i]);
    m_LineUpPath[i] = m_PointList[i] + n * lineWidth;
    m_LineDownPath[i] = m_PointList[i] - n * lineWidth;
  }
}

}  // namespace Game::Framework
