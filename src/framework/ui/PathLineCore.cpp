/*
 * Turns a point list into a strip mesh: the controller resamples the spline at the divider spacing
 * and offsets both edges, and LineMesh joins them. UpdateMesh compares the settings with
 * remembered copies and rebuilds on a difference; edits inside the point list are not noticed, so
 * those need UpdatePath.
 */
#include "framework/ui/PathLineCore.h"

#include <algorithm>

namespace Game::Framework {

void PathLineCore::Init(float rectWidth) {
  if (!m_pathList) m_pathList = std::vector<eng::Vector3>{{-rectWidth / 2, 0, 0}, {rectWidth / 2, 0, 0}};
  UpdateMesh();
}

const std::vector<eng::Vector3>& PathLineCore::GetPath() const {
  static const std::vector<eng::Vector3> s_empty;
  return m_pathList ? *m_pathList : s_empty;
}

void PathLineCore::UpdateMesh() {
  bool changed = false;
  if (meshDisposition != m_preMeshDisposition) {
    m_preMeshDisposition = meshDisposition;
    changed = true;
  }
  float d = std::max(kMinDivider, m_dividerHeight);
  m_dividerHeight = d;
  // The remembered height starts at 0 and d is at least kMinDivider, so the first call resamples.
  if (d != m_preDividerHeight) {
    m_preDividerHeight = d;
    m_pointController.PointListAverage(GetPath(), d);
    changed = true;
  }
  if (m_lineWidth != m_preLineWidth) {
    m_preLineWidth = m_lineWidth;
    changed = true;
  }
  if (changed) BuildMesh();
}

void PathLineCore::UpdatePath() {
  // The spacing is clamped here too: a zero spacing would never finish the resampling.
  m_pointController.PointListAverage(GetPath(), std::max(kMinDivider, m_dividerHeight));
  BuildMesh();
}

void PathLineCore::BuildMesh() {
  m_pointController.InitMeshPath(m_lineWidth);
  size_t n = m_pointController.points().size();
  std::vector<float> along(n);
  // Spacing 0.25 gives 0, 0.25, 0.5 and so on as distances along the line.
  for (size_t i = 0; i < n; ++i) along[i] = static_cast<float>(i) * m_dividerHeight;
  m_mesh = LineMesh::Create(m_pointController.GetPathUp(m_lineWidth), m_pointController.GetPathDown(m_lineWidth), along,
                            meshDisposition, m_lineWidth);
}

}  // namespace Game::Framework
