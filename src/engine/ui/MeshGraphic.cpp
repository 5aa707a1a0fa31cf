#include "engine/ui/MeshGraphic.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(MeshGraphic);

void MeshGraphic::SetMesh(std::vector<Vector2> vertices, std::vector<int> triangles, std::vector<Color> colors,
                          std::vector<Vector2> uvs) {
  // A bad index would read outside the vertex list when drawn: refuse the whole mesh.
  for (int i : triangles)
    if (i < 0 || i >= static_cast<int>(vertices.size())) {
      Log::Warning("MeshGraphic: triangle index out of range; mesh ignored");
      ClearMesh();
      return;
    }
  triangles.resize(triangles.size() / 3 * 3);
  m_vertices = std::move(vertices);
  m_triangles = std::move(triangles);
  m_colors = std::move(colors);
  m_uvs = std::move(uvs);
}

void MeshGraphic::ClearMesh() {
  m_vertices.clear();
  m_triangles.clear();
  m_colors.clear();
  m_uvs.clear();
}

void MeshGraphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  for (size_t i = 0; i < m_vertices.size(); ++i)
    vh.AddVert(m_vertices[i], (i < m_colors.size() ? m_colors[i] : Color::white()) * m_Color,
               i < m_uvs.size() ? m_uvs[i] : Vector2{});
  for (size_t i = 0; i + 2 < m_triangles.size(); i += 3) vh.AddTriangle(m_triangles[i], m_triangles[i + 1], m_triangles[i + 2]);
}

}  // namespace eng
