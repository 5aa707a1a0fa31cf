/*
 * Draws a line of text as a textured quad centred on its object. The text is rasterised at the
 * size it will have on screen, then its pixel size is turned back into local units, so the matrix
 * that places the quad brings it to about one texel per screen pixel. An outline is the same
 * texture drawn eight times, shifted, under the text.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace eng {

ENG_REGISTER_COMPONENT(TextMesh);

void TextMesh::DescribeFields(FieldList<TextMesh>& f) {
  f.Inherit<Renderer2D>();
  f.Add("text", &TextMesh::text);
  f.Add("font", &TextMesh::font);
  f.Add("fontSize", &TextMesh::fontSize);
  f.Add("color", &TextMesh::color);
  f.Add("outlineColor", &TextMesh::outlineColor);
  f.Add("outlineWidth", &TextMesh::outlineWidth);
}

void TextMesh::Draw(RenderContext& ctx) {
  if (text.empty() || color.a <= 0.001f) return;
  Matrix2D m = ctx.worldToScreen * transform().LocalToWorld();
  // Screen pixels per design pixel along the object's up axis.
  Vector2 up = m.MultiplyVector({0, 0.01f});
  // At 108 screen pixels per local unit the scale is 1.08, so fontSize 40 is rendered at 43
  // pixels.
  float scale = std::sqrt(up.x * up.x + up.y * up.y);
  // The scale is a divisor below, so an object squashed to nearly nothing is skipped.
  if (scale < 1e-4f) return;
  int px = std::max(1, static_cast<int>(std::lround(fontSize * scale)));
  const auto& line = TextRenderer::Instance().RenderLine(text, Text::ResolveFont(font), px, 0);
  if (!line.texture) return;
  float w = line.width / scale * 0.01f, h = line.height / scale * 0.01f;
  Rect src(0, 0, static_cast<float>(line.width), static_cast<float>(line.height));
  auto drawAt = [&](float dx, float dy, Color tint) {
    Vector2 corners[4] = {m.MultiplyPoint({-w / 2 + dx, -h / 2 + dy}), m.MultiplyPoint({w / 2 + dx, -h / 2 + dy}),
                          m.MultiplyPoint({w / 2 + dx, h / 2 + dy}), m.MultiplyPoint({-w / 2 + dx, h / 2 + dy})};
    ctx.renderer.DrawQuad(line.texture.get(), src, corners, tint);
  };
  if (outlineWidth > 0 && outlineColor.a > 0.001f) {
    Color o = outlineColor;
    // The outline fades along with the text.
    o.a *= color.a;
    float d = outlineWidth * 0.01f;
    static constexpr float kDirs[8][2] = {{1, 0},       {-1, 0},       {0, 1},        {0, -1},
                                          {0.7f, 0.7f}, {-0.7f, 0.7f}, {0.7f, -0.7f}, {-0.7f, -0.7f}};
    // Diagonal steps of 0.7 keep those copies about as far out as the straight ones.
    for (auto& k : kDirs) drawAt(k[0] * d, k[1] * d, o);
  }
  drawAt(0, 0, color);
}

}  // namespace eng
