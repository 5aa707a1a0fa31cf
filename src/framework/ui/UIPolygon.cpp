/*
 * Draws the polygon as a fan of triangles around the rectangle's centre. The corners are cached on
 * a unit circle and scaled by half the width and height whenever the mesh is populated.
 */
#include "framework/ui/UIPolygon.h"

#include <algorithm>
#include <cmath>

#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/OuterUv.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIPolygon);

void UIPolygon::DescribeFields(eng::FieldList<UIPolygon>& f) {
  f.Inherit<eng::Image>();
  f.Add("size", &UIPolygon::m_size);
}

void UIPolygon::CaculateCirclePath() {
  // A negative m_size counts as 0, which ends in an empty path and an empty mesh.
  if (static_cast<int>(m_path.size()) == std::max(m_size, 0)) return;
  m_path.clear();
  // Five corners start at the top, (0, 1); other counts start at the right, (1, 0).
  if (m_size == 5) {
    m_path = {{0, 1}, {-0.95106f, 0.30902f}, {-0.58779f, -0.80902f}, {0.58779f, -0.80902f}, {0.95106f, 0.30902f}};
    return;
  }
  for (int i = 0; i < m_size; ++i) {
    float a = 2 * 3.14159265358979f * static_cast<float>(i) / static_cast<float>(m_size);
    m_path.push_back({std::cos(a), std::sin(a)});
  }
}

void UIPolygon::OnPopulateMesh(eng::VertexHelper& vh) {
  CaculateCirclePath();
  vh.Clear();
  if (m_path.empty()) return;
  eng::Rect r = GetPixelAdjustedRect();
  eng::Color c = color();
  float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
  vh.AddVert({cx, cy}, c, {0, 1});
  int n = static_cast<int>(m_path.size());
  for (int i = 0; i < n; ++i) {
    vh.AddVert({cx + r.width * m_path[i].x / 2, cy + r.height * m_path[i].y / 2}, c, {0, 0});
    // Vertex 0 is the centre, so corner i is vertex i + 1. The last triangle wraps round to vertex
    // 1: with five corners it is (0, 1, 5).
    vh.AddTriangle(0, i + 1 == n ? 1 : i + 2, i + 1);
  }
}

}  // namespace Game::Framework
