/*
 * Builds the mesh of a ladder from plain quads: a rail down each side, then as many rungs as the
 * height allows. Texture coordinates follow each quad's place in the rectangle, so the sprite is
 * stretched once over the whole ladder.
 */
#include "framework/ui/UILadder.h"

#include <cmath>

#include "engine/templates/ComponentRegistry.h"
#include "framework/ui/OuterUv.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UILadder);

void UILadder::DescribeFields(eng::FieldList<UILadder>& f) {
  f.Inherit<eng::Image>();
  f.Add("width", &UILadder::m_width);
  f.Add("divider", &UILadder::m_divider);
}

namespace {
// The indices start at the current vertex count, so each call adds to the quads already there.
void Quad(eng::VertexHelper& vh, eng::Color c, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
          float v1) {
  int k = vh.currentVertCount();
  vh.AddVert({x0, y0}, c, {u0, v0});
  vh.AddVert({x0, y1}, c, {u0, v1});
  vh.AddVert({x1, y1}, c, {u1, v1});
  vh.AddVert({x1, y0}, c, {u1, v0});
  vh.AddTriangle(k, k + 1, k + 2);
  vh.AddTriangle(k + 2, k + 3, k);
}
}  // namespace

void UILadder::OnPopulateMesh(eng::VertexHelper& vh) {
  vh.Clear();
  eng::Rect r = GetPixelAdjustedRect();
  float x = r.x, y = r.y, W = r.width, H = r.height, w = m_width, s = m_divider;
  // The texture fractions below divide by both sizes.
  if (W <= 0 || H <= 0) return;
  OuterUv uv = OuterUv::Of(sprite());
  eng::Color c = color();
  Quad(vh, c, x, y, x + w, y + H, uv.uMin, uv.vMin, OuterUv::Lerp(uv.uMin, uv.uMax, w / W), uv.vMax);
  Quad(vh, c, x + W - w, y, x + W, y + H, OuterUv::Lerp(uv.uMin, uv.uMax, 1 - w / W), uv.vMin, uv.uMax, uv.vMax);
  // A non-positive spacing would mean endless rungs.
  int n = s > 0 ? static_cast<int>(H / s) : 0;
  for (int j = 0; j < n; ++j) {
    // Centres the rungs: height 100, spacing 20 and width 10 give 5 rungs, the first at (100 - 80
    // - 10) / 2 = 5, the last ending at 95.
    float lower = (H - s * (n - 1) - w) / 2 + s * j;
    Quad(vh, c, -W / 2 + w, y + lower, W / 2 - w, y + lower + w, OuterUv::Lerp(uv.uMin, uv.uMax, w / W),
         OuterUv::Lerp(uv.vMin, uv.vMax, lower / H), OuterUv::Lerp(uv.uMin, uv.uMax, 1 - w / W),
         OuterUv::Lerp(uv.vMin, uv.vMax, (lower + w) / H));
  }
}

}  // namespace Game::Framework
