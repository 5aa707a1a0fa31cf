/*
 * Builds a strip of textured quads between two point lists of equal length, then copies it into
 * the toolkit's vertex collector. Create fills vertices and uv in step, which Populate relies on
 * when it reads both by one index.
 */
#include "framework/ui/LineMesh.h"

#include <cmath>

namespace Game::Framework {

eng::Vector3 LineMesh::Perpendicular(eng::Vector3 d) {
  // Direction (3, 4) gives (-4, 3), scaled to (-0.8, 0.6); z is ignored.
  eng::Vector3 n{-d.y, d.x, 0};
  float m = n.magnitude();
  return m > 1e-12f ? n / m : eng::Vector3{};
}

LineMesh LineMesh::Create(const std::vector<eng::Vector3>& up, const std::vector<eng::Vector3>& down,
                          const std::vector<float>& along, MeshDisposition disposition, float width) {
  LineMesh m;
  // Without at least one step, or with unequal lists, the mesh stays empty and Populate only
  // clears the collector.
  if (up.size() < 2 || down.size() != up.size()) return m;
  size_t quads = up.size() - 1;
  m.vertices.reserve(quads * 4);
  m.uv.reserve(quads * 4);
  m.triangles.reserve(quads * 6);
  // A zero width would make the along-line coordinate infinite.
  float w = std::fabs(width) > 1e-12f ? width : 1.0f;
  for (size_t i = 0; i < quads; ++i) {
    // Neighbouring quads share no vertices, since Fragmented needs u to be 1 and 0 at the same
    // point.
    int k = static_cast<int>(i * 4);
    m.vertices.insert(m.vertices.end(), {down[i], down[i + 1], up[i], up[i + 1]});
    if (disposition == MeshDisposition::Fragmented) {
      m.uv.insert(m.uv.end(), {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    } else if (disposition == MeshDisposition::Continuous) {
      // Needs one along entry per sample. At width 20, distances 30 and 50 give u from 1.5 to 2.5.
      float a = along[i] / w, c = along[i + 1] / w;
      m.uv.insert(m.uv.end(), {{a, 0}, {c, 0}, {a, 1}, {c, 1}});
    } else {
      m.uv.insert(m.uv.end(), 4, eng::Vector2{0, 0});
    }
    // Quad 0 becomes 2, 1, 0 and 1, 2, 3: both triangles wind the same way and share the diagonal
    // 1-2.
    m.triangles.insert(m.triangles.end(), {k + 2, k + 1, k, k + 1, k + 2, k + 3});
  }
  return m;
}

void LineMesh::Populate(eng::VertexHelper& vh, eng::Color color) const {
  vh.Clear();
  for (size_t i = 0; i < vertices.size(); ++i) vh.AddVert(eng::Vector2{vertices[i].x, vertices[i].y}, color, uv[i]);
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) vh.AddTriangle(triangles[i], triangles[i + 1], triangles[i + 2]);
}

}  // namespace Game::Framework
