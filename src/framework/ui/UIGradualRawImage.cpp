/*
 * Draws one textured quad whose vertex colours differ between its two horizontal edges, so that
 * they blend across the height. The corners come from the pixel-adjusted rectangle and the texture
 * coordinates from m_UVRect; with no texture the mesh stays empty.
 */
#include "framework/ui/UIGradualRawImage.h"

#include <cmath>

#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIGradualRawImage);

void UIGradualRawImage::DescribeFields(eng::FieldList<UIGradualRawImage>& f) {
  f.Inherit<eng::Graphic>();
  f.Add("texture", &UIGradualRawImage::m_Texture);
  f.Add("colorTop", &UIGradualRawImage::colorTop);
  f.Add("colorBottom", &UIGradualRawImage::colorBottom);
  f.Add("uvRect", &UIGradualRawImage::m_UVRect);
}

void UIGradualRawImage::SetNativeSize() {
  eng::Texture* t = mainTexture();
  eng::RectTransform* rt = rectTransform();
  if (!t || !rt) return;
  // A uvRect 0.5 wide on a texture 256 pixels wide gives 128.
  float w = std::round(m_UVRect.width * static_cast<float>(t->width()));
  float h = std::round(m_UVRect.height * static_cast<float>(t->height()));
  // The anchors are brought together first, because the size delta is the full size only when they
  // coincide.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({w, h});
}

void UIGradualRawImage::OnPopulateMesh(eng::VertexHelper& vh) {
  vh.Clear();
  if (!mainTexture()) return;
  eng::Rect r = GetPixelAdjustedRect();
  float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
  float u0 = m_UVRect.x, v0 = m_UVRect.y, u1 = m_UVRect.x + m_UVRect.width, v1 = m_UVRect.y + m_UVRect.height;
  vh.AddVert({x0, y0}, colorBottom, {u0, v0});
  vh.AddVert({x0, y1}, colorTop, {u0, v1});
  vh.AddVert({x1, y1}, colorTop, {u1, v1});
  vh.AddVert({x1, y0}, colorBottom, {u1, v0});
  vh.AddTriangle(0, 1, 2);
  vh.AddTriangle(2, 3, 0);
}

}  // namespace Game::Framework
