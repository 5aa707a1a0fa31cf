/*
 * Builds a graphic's mesh in local space on each draw and sends it to the renderer by the cheapest
 * route that fits. Draw fills the mesh through OnPopulateMesh and passes it to DrawMesh with the
 * state tint and group alpha as a multiplier. DrawMesh treats upright quads specially, as plain
 * fills, one baked image or pieces of the texture, and sends the rest as transformed triangles.
 * Subclasses change the mesh or the texture and share this drawing path.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <cmath>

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

// The graphic's own colour is already in the vertices, so only the tint and the group alpha are
// multiplied in here.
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
  // With b and c zero there is no rotation or skew, and positive a and d rule out mirroring, so
  // each quad stays an upright rectangle and a and d are its scales.
  if (vh.onlyQuads() && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
    auto& v = vh.vertices();
    bool oneColor = true;
    for (size_t i = 4; i < v.size(); i += 4) oneColor = oneColor && v[i].color == v[0].color;
    uint32_t solid = 0;
    if (texture && oneColor) {
      // One blit of the whole mesh, pre-composited at its size in pixels.
      float x0 = v[0].position.x, y0 = v[0].position.y, x1 = x0, y1 = y0;
      for (auto& p : v) {
        x0 = std::min(x0, p.position.x);
        y0 = std::min(y0, p.position.y);
        x1 = std::max(x1, p.position.x);
        y1 = std::max(y1, p.position.y);
      }
      // The lower left corner snaps to a whole pixel and the size is rounded: a width of 10.4 at
      // scale 1.5 is 15.6, drawn as 16 pixels.
      Vector2 bl = m.MultiplyPoint({x0, y0});
      float px = std::round(bl.x), py = std::round(bl.y);
      int w = static_cast<int>(std::lround((x1 - x0) * m.a)), h = static_cast<int>(std::lround((y1 - y0) * m.d));
      if (w <= 0 || h <= 0) return;
      // The packed colour holds alpha in the top byte, then red, green and blue, so 0x80FF0000 is
      // red at about half alpha.
      if (texture->solid(solid)) {
        // A one-colour image (a dimming mask with a hole) is fills, placed as its bake would be:
        // baking it would keep a screen-sized copy, or several, for nothing.
        Color c = Color::FromRGBA8(static_cast<uint8_t>(solid >> 16), static_cast<uint8_t>(solid >> 8),
                                   static_cast<uint8_t>(solid), static_cast<uint8_t>(solid >> 24)) *
                  v[0].color * multiply;
        for (size_t i = 0; i + 3 < v.size(); i += 4) {
          // Edges are rounded, not widths, so neighbouring quads meet without a gap or overlap:
          // spans 0 to 3.3 and 3.3 to 6.6 at scale 1 become 0 to 3 and 3 to 7.
          long qx0 = std::lround((v[i].position.x - x0) * m.a), qx1 = std::lround((v[i + 2].position.x - x0) * m.a);
          long qy0 = std::lround((v[i].position.y - y0) * m.d), qy1 = std::lround((v[i + 2].position.y - y0) * m.d);
          if (qx1 > qx0 && qy1 > qy0)
            renderer.FillRect({px + qx0, py + qy0, static_cast<float>(qx1 - qx0), static_cast<float>(qy1 - qy0)}, c);
        }
        return;
      }
      bool piecewise = false;
      // Three outcomes: a baked image is drawn whole, a null result with piecewise set is drawn
      // piece by piece from the source texture, and a null result without it falls through to the
      // triangle path at the end.
      auto baked = UISystem::Get().bakery().Bake(vh, texture, m.a, m.d, w, h, &piecewise);
      if (baked) {
        Vector2 corners[4] = {{px, py}, {px + w, py}, {px + w, py + h}, {px, py + h}};
        renderer.DrawQuad(baked.get(), {0, 0, static_cast<float>(w), static_cast<float>(h)}, corners,
                          v[0].color * multiply);
        return;
      }
      if (piecewise) {
        thread_local std::vector<MeshBakery::Piece> pieces;
        MeshBakery::Pieces(vh, *texture, m.a, m.d, pieces);
        for (const auto& p : pieces) {
          const float x = px + static_cast<float>(p.x), y = py + static_cast<float>(p.y);
          const float pw = static_cast<float>(p.w), ph = static_cast<float>(p.h);
          Vector2 corners[4] = {{x, y}, {x + pw, y}, {x + pw, y + ph}, {x, y + ph}};
          renderer.DrawQuad(texture,
                            {static_cast<float>(p.srcX), static_cast<float>(p.srcY), static_cast<float>(p.srcW),
                             static_cast<float>(p.srcH)},
                            corners, v[0].color * multiply, true);
        }
        return;
      }
    }
    // Without a texture each quad is one fill, so quads of different colours are fine here; v[i]
    // and v[i + 2] are opposite corners.
    if (!texture) {
      for (size_t i = 0; i + 3 < v.size(); i += 4) {
        Vector2 bl = m.MultiplyPoint(v[i].position), tr = m.MultiplyPoint(v[i + 2].position);
        renderer.FillRect({bl.x, bl.y, tr.x - bl.x, tr.y - bl.y}, v[i].color * multiply);
      }
      return;
    }
  }
  // General path for rotated, mirrored or non-quad meshes and for textured quads of mixed colours.
  // The buffer is kept per thread, and clearing it keeps its storage for the next draw.
  static thread_local std::vector<Vertex> s_vertices;
  s_vertices.clear();
  s_vertices.reserve(vh.vertices().size());
  for (auto& v : vh.vertices()) s_vertices.push_back({m.MultiplyPoint(v.position), v.color * multiply, v.uv});
  renderer.DrawGeometry(texture, s_vertices, vh.indices());
}

}  // namespace eng
