#pragma once
// The mesh a graphic builds: vertices in the graphic's local space (pivot at the origin)
// with colours and texture coordinates (0..1, origin at the texture's bottom left), and
// triangles as index triples. Triangles are drawn whatever their winding.
#include <vector>

#include "engine/core/Math.h"

namespace eng {

struct UIVertex {
  Vector2 position;
  Color color;
  Vector2 uv;
};

class VertexHelper {
 public:
  void Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_onlyQuads = true;
  }
  int currentVertCount() const { return static_cast<int>(m_vertices.size()); }
  int currentIndexCount() const { return static_cast<int>(m_indices.size()); }
  void AddVert(Vector2 position, Color color, Vector2 uv) {
    m_vertices.push_back({position, color, uv});
    m_onlyQuads = false;
  }
  void AddVert(const UIVertex& v) {
    m_vertices.push_back(v);
    m_onlyQuads = false;
  }
  void AddTriangle(int a, int b, int c) {
    m_indices.insert(m_indices.end(), {a, b, c});
    m_onlyQuads = false;
  }
  // A quad of four vertices in order bottom left, top left, top right, bottom right.
  void AddQuad(Rect r, Color color, Rect uv) {
    int i = currentVertCount();
    m_vertices.push_back({{r.xMin(), r.yMin()}, color, {uv.xMin(), uv.yMin()}});
    m_vertices.push_back({{r.xMin(), r.yMax()}, color, {uv.xMin(), uv.yMax()}});
    m_vertices.push_back({{r.xMax(), r.yMax()}, color, {uv.xMax(), uv.yMax()}});
    m_vertices.push_back({{r.xMax(), r.yMin()}, color, {uv.xMax(), uv.yMin()}});
    m_indices.insert(m_indices.end(), {i, i + 1, i + 2, i + 2, i + 3, i});
  }
  // Whether the mesh is only axis-aligned quads of one colour each, made by AddQuad (the
  // renderer blits those instead of rasterising triangles).
  bool onlyQuads() const { return m_onlyQuads; }
  const std::vector<UIVertex>& vertices() const { return m_vertices; }
  std::vector<UIVertex>& vertices() { return m_vertices; }
  const std::vector<int>& indices() const { return m_indices; }

 private:
  std::vector<UIVertex> m_vertices;
  std::vector<int> m_indices;
  bool m_onlyQuads = true;
};

}  // namespace eng
