/*
 * Fills the rectangle with equal triangles side by side, each with its own three vertices and the
 * sprite's outer UV range, so the sprite repeats in every triangle.
 */
#include "framework/ui/UITriangle.h"

#include <cmath>

#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/OuterUv.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UITriangle);

void UITriangle::DescribeFields(eng::FieldList<UITriangle>& f) {
  f.Inherit<eng::Image>();
  f.Add("size", &UITriangle::m_size);
}

void UITriangle::OnPopulateMesh(eng::VertexHelper& vh) {
  vh.Clear();
  // Returning after the clear leaves an empty mesh and keeps the division below away from zero.
  if (m_size <= 0) return;
  eng::Rect r = GetPixelAdjustedRect();
  OuterUv uv = OuterUv::Of(sprite());
  eng::Color c = color();
  // A width of 300 with m_size 3 gives d = 100, so the second triangle spans 100 to 200 from the
  // left with its tip at 150.
  float d = r.width / static_cast<float>(m_size);
  for (int i = 0; i < m_size; ++i) {
    int k = vh.currentVertCount();
    vh.AddVert({r.x + d * i, r.y}, c, {uv.uMin, uv.vMin});
    vh.AddVert({r.x + d * (i + 1), r.y}, c, {uv.uMax, uv.vMin});
    vh.AddVert({r.x + d * (i + 0.5f), r.y + r.height}, c, {(uv.uMin + uv.uMax) / 2, uv.vMax});
    vh.AddTriangle(k, k + 2, k + 1);
  }
}

}  // namespace Game::Framework
