/*
 * Samples one curve into parallel lists of positions and directions, then shifts each position to
 * both sides to get the line's two edges. UpdatePath has to run before UpdateMeshPath, which works
 * from the stored samples; a change of width alone needs just the second step.
 */
#include "framework/ui/UIStandardBezierLinePointController.h"

#include "framework/ui/LineMesh.h"

namespace Game::Framework {

using eng::Vector3;

Vector3 UIStandardBezierLinePointController::CalculateBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
  float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * t * u) + p2 * (t * t);
}

Vector3 UIStandardBezierLinePointController::CalculateBezierPoint(float t, Vector3 p0, Vector3 p1, Vector3 p2,
                                                                  Vector3 p3) {
  float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

// Half the quadratic's derivative, which is enough for a direction: t = 0 gives p1 - p0 and t = 1
// gives p2 - p1.
Vector3 UIStandardBezierLinePointController::CalculateBezierNormal(float t, Vector3 p0, Vector3 p1, Vector3 p2) {
  return p0 * (t - 1) + p1 * (1 - 2 * t) + p2 * t;
}

Vector3 UIStandardBezierLinePointController::CalculateBezierNormal(float t, Vector3 p0, Vector3 p1, Vector3 p2,
                                                                   Vector3 p3) {
  float u = 1 - t;
  return (p1 - p0) * (3 * u * u) + (p2 - p1) * (6 * t * u) + (p3 - p2) * (3 * t * t);
}

Vector3 UIStandardBezierLinePointController::CalculateBezierPoint(float t, const std::vector<Vector3>& p) {
  // Five or more points fall through to the next case and use just the first three.
  if (p.size() == 4) return CalculateBezierPoint(t, p[0], p[1], p[2], p[3]);
  if (p.size() >= 3) return CalculateBezierPoint(t, p[0], p[1], p[2]);
  if (p.size() == 2) return Vector3::Lerp(p[0], p[1], t);
  return p.empty() ? Vector3{} : p[0];
}

Vector3 UIStandardBezierLinePointController::CalculateBezierNormal(float t, const std::vector<Vector3>& p) {
  if (p.size() == 4) return CalculateBezierNormal(t, p[0], p[1], p[2], p[3]);
  if (p.size() >= 3) return CalculateBezierNormal(t, p[0], p[1], p[2]);
  if (p.size() == 2) return p[1] - p[0];
  return Vector3{1, 0, 0};
}

// pointSize must not be negative, since it is cast to an unsigned size; 0 leaves both lists empty.
void UIStandardBezierLinePointController::UpdatePath(const std::vector<Vector3>& path, int pointSize) {
  m_pathPositions.assign(static_cast<size_t>(pointSize), Vector3{});
  m_normalList.assign(static_cast<size_t>(pointSize), Vector3{});
  for (int i = 0; i < pointSize; ++i) {
    // Dividing by pointSize - 1 puts a sample on both ends: five samples give t = 0, 0.25, 0.5,
    // 0.75 and 1. A single sample takes t = 0, which avoids dividing by zero.
    float t = pointSize > 1 ? static_cast<float>(i) / static_cast<float>(pointSize - 1) : 0;
    m_pathPositions[static_cast<size_t>(i)] = CalculateBezierPoint(t, path);
    m_normalList[static_cast<size_t>(i)] = CalculateBezierNormal(t, path);
  }
}

void UIStandardBezierLinePointController::UpdateMeshPath(float lineWidth) {
  m_up.resize(m_pathPositions.size());
  m_down.resize(m_pathPositions.size());
  for (size_t i = 0; i < m_pathPositions.size(); ++i) {
    Vector3 n = LineMesh::Perpendicular(m_normalList[i]);
    // Each edge moves by the full lineWidth times the perpendicular, not by half of it.
    m_up[i] = m_pathPositions[i] + n * lineWidth;
    m_down[i] = m_pathPositions[i] - n * lineWidth;
  }
}

}  // namespace Game::Framework
