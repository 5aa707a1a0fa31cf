#pragma once
// The arithmetic of one Bézier curve: cubic for four control points, otherwise the
// quadratic of the first three; evenly spaced parameter samples and the two offset paths.
#include <vector>

#include "engine/core/Math.h"

namespace Game::Framework {

class UIStandardBezierLinePointController {
 public:
  static eng::Vector3 CalculateBezierPoint(float t, const std::vector<eng::Vector3>& path);
  // The curve's direction (only its direction is used).
  static eng::Vector3 CalculateBezierNormal(float t, const std::vector<eng::Vector3>& path);
  static eng::Vector3 CalculateBezierPoint(float t, eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2);
  static eng::Vector3 CalculateBezierPoint(float t, eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2, eng::Vector3 p3);
  static eng::Vector3 CalculateBezierNormal(float t, eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2);
  static eng::Vector3 CalculateBezierNormal(float t, eng::Vector3 p0, eng::Vector3 p1, eng::Vector3 p2,
                                            eng::Vector3 p3);

  // A path of fewer than three points has no curve: its samples sit on its points.
  void UpdatePath(const std::vector<eng::Vector3>& path, int pointSize);
  void UpdateMeshPath(float lineWidth);

  const std::vector<eng::Vector3>& pathPositions() const { return m_pathPositions; }
  const std::vector<eng::Vector3>& normalList() const { return m_normalList; }
  const std::vector<eng::Vector3>& upPathPositions() const { return m_up; }
  const std::vector<eng::Vector3>& downPathPositions() const { return m_down; }

 private:
  std::vector<eng::Vector3> m_pathPositions, m_normalList, m_up, m_down;
};

}  // namespace Game::Framework
