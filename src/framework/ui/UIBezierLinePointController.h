#pragma once
// Catmull-Rom spline arithmetic through a list of points, its even resampling and the two
// offset paths of a thick line. A path whose ends coincide is a closed loop.
#include <vector>

#include "engine/core/Math.h"

namespace Game::Framework {

class UIBezierLinePointController {
 public:
  // n + 2 control points for n >= 2 path points; empty for fewer.
  static std::vector<eng::Vector3> PathControlPointGenerator(const std::vector<eng::Vector3>& path);
  // At the whole-path parameter t; t above 1 extends the last section.
  static eng::Vector3 FindPointPosition(const std::vector<eng::Vector3>& pts, float t);
  static eng::Vector3 Velocity(const std::vector<eng::Vector3>& pts, float t);
  // Samples spaced dx apart along the curve, ending on the path's last point. Bounded:
  // a degenerate curve or a tiny dx never loops for ever.
  std::vector<eng::Vector3> PointListAverage(const std::vector<eng::Vector3>& path, float dx);
  // m = pointSize x path length points at t = i / m, i = 1..m.
  std::vector<eng::Vector3> PointList(const std::vector<eng::Vector3>& path, int pointSize) const;
  void InitMeshPath(float lineWidth);
  const std::vector<eng::Vector3>& GetPathUp(float lineWidth) {
    InitMeshPath(lineWidth);
    return m_LineUpPath;
  }
  const std::vector<eng::Vector3>& GetPathDown(float lineWidth) {
    InitMeshPath(lineWidth);
    return m_LineDownPath;
  }

  const std::vector<eng::Vector3>& points() const { return m_PointList; }
  const std::vector<float>& parameters() const { return m_PointT; }

  static constexpr size_t kMaxSamples = 100000;

 private:
  std::vector<float> m_PointT;
  std::vector<eng::Vector3> m_PointNormal;
  std::vector<eng::Vector3> m_PointList;
  float m_LineWidth = 0;
  std::vector<eng::Vector3> m_LineUpPath, m_LineDownPath;
  bool m_MeshInitialized = false;
};

}  // namespace Game::Framework
