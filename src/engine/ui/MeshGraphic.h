#pragma once
// A graphic whose mesh code sets directly: vertices in local space, triangles as index
// triples, and per-vertex colours and texture coordinates (missing ones default to white
// and 0,0). Both windings draw.
#include <memory>
#include <vector>

#include "engine/ui/Graphic.h"

namespace eng {

class MeshGraphic : public Graphic {
  ENG_COMPONENT(MeshGraphic)

 public:
  MeshGraphic() = default;
  MeshGraphic(const MeshGraphic&) = default;

  void SetMesh(std::vector<Vector2> vertices, std::vector<int> triangles, std::vector<Color> colors = {},
               std::vector<Vector2> uvs = {});
  void ClearMesh();
  const std::vector<Vector2>& vertices() const { return m_vertices; }
  const std::vector<int>& triangles() const { return m_triangles; }
  const std::shared_ptr<Texture>& texture() const { return m_texture; }
  void SetTexture(std::shared_ptr<Texture> t) { m_texture = std::move(t); }

  Texture* mainTexture() const override { return m_texture.get(); }
  void OnPopulateMesh(VertexHelper& vh) override;

  // Templates: vertices="x,y;x,y;..." (local), triangles="0,1,2,...", colors="#hex;#hex;...",
  // uvs="u,v;...", texture="address", normalized="true" (vertices as fractions of the rectangle).
  static void DescribeFields(FieldList<MeshGraphic>& f);

 private:
  std::vector<Vector2> m_vertices;
  std::vector<int> m_triangles;
  std::vector<Color> m_colors;
  std::vector<Vector2> m_uvs;
  std::shared_ptr<Texture> m_texture;
  bool m_normalized = false;  // vertices are fractions of the rectangle (0,0 bottom left)
};

}  // namespace eng
