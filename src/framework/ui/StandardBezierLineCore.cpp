/*
 * Keeps a line's samples, edges and mesh in step with its path and settings. Init supplies a
 * default path if needed and builds once; later, UpdateMesh compares the settings with remembered
 * copies, and a difference leads to UpdatePath, which redoes everything.
 */
#include "framework/ui/StandardBezierLineCore.h"

#include <algorithm>

namespace Game::Framework {

void StandardBezierLineCore::Init(float rectWidth) {
  if (m_isInitialized) return;
  m_isInitialized = true;
  if (!m_pathList) m_pathList = std::vector<eng::Vector3>{{-rectWidth / 2, 0, 0}, {0, 0, 0}, {rectWidth / 2, 0, 0}};
  UpdatePath();
}

void StandardBezierLineCore::SetPath(std::vector<eng::Vector3> path, float rectWidth) {
  if (!m_isInitialized) {
    // Set before Init so that Init does not install its default path.
    m_pathList = path;
    Init(rectWidth);
  }
  m_pathList = std::move(path);
  UpdatePath();
}

const std::vector<eng::Vector3>& StandardBezierLineCore::GetPath() const {
  static const std::vector<eng::Vector3> s_empty;
  return m_pathList ? *m_pathList : s_empty;
}

void StandardBezierLineCore::UpdateMesh() {
  bool changed = false;
  if (meshDisposition != m_preMeshDisposition) {
    m_preMeshDisposition = meshDisposition;
    changed = true;
  }
  if (m_pointCount != m_prePointCount) {
    m_prePointCount = m_pointCount;
    changed = true;
  }
  if (m_lineWidth != m_preLineWidth) {
    m_preLineWidth = m_lineWidth;
    changed = true;
  }
  if (changed) UpdatePath();
}

void StandardBezierLineCore::UpdatePath() {
  // The raised count is written back: a setting of 3 seen by UpdateMesh becomes 8, and the next
  // UpdateMesh finds 8 against a remembered 3 and rebuilds once more.
  m_pointCount = std::max(kMinPoints, m_pointCount);
  m_pointController.UpdatePath(GetPath(), m_pointCount);
  m_pointController.UpdateMeshPath(m_lineWidth);
  const auto& samples = m_pointController.pathPositions();
  // Running length of the sample polyline: samples at (0,0), (3,4), (3,10) give 0, 5, 11.
  std::vector<float> along(samples.size(), 0);
  for (size_t i = 1; i < samples.size(); ++i)
    along[i] = along[i - 1] + eng::Vector3::Distance(samples[i - 1], samples[i]);
  m_mesh = LineMesh::Create(m_pointController.upPathPositions(), m_pointController.downPathPositions(), along,
                            meshDisposition, m_lineWidth);
}

}  // namespace Game::Framework
