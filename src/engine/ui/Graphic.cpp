#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(Graphic);

void Graphic::DescribeFields(FieldList<Graphic>& f) {
  f.Add("color", &Graphic::m_Color);
  f.Add("raycastTarget", &Graphic::m_RaycastTarget);
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Rect Graphic::GetPixelAdjustedRect() const {
  auto* rt = rectTransform();
  return rt ? rt->rect() : Rect{};
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  vh.AddQuad(GetPixelAdjustedRect(), m_Color, {0, 0, 1, 1});
}

bool Graphic::Raycast(Vector2 screen) const {
  auto* rt = rectTransform();
  return rt && rt->ContainsWorldPoint(screen);
}

void Graphic::Draw(Renderer& renderer, float alpha) {
  m_mesh.Clear();
  OnPopulateMesh(m_mesh);
  Color mul = m_tint;
  mul.a *= alpha;
  DrawMesh(renderer, m_mesh, mainTexture(), mul);
}

void Graphic::DrawMesh(Renderer& renderer, const VertexHelper& vh, Texture* texture, Color multiply) {
  if (vh.vertices().empty() || multiply.a <= 0.001f) return;
  Matrix2D m = transform().LocalToWorld();
  static thread_local std::vector<Vertex> s_vertices;
  s_vertices.clear();
  s_vertices.reserve(vh.vertices().size());
  for (auto& v : vh.vertices()) s_vertices.push_back({m.MultiplyPoint(v.position), v.color * multiply, v.uv});
  renderer.DrawGeometry(texture, s_vertices, vh.indices());
}

}  // namespace eng
