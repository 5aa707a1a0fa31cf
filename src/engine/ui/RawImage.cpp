/*
 * Draws a texture, or the part of it that the UV rectangle selects, as a single quad tinted by the
 * graphic's colour.
 */
#include "engine/ui/RawImage.h"

#include <cmath>

#include "engine/render/Texture.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(RawImage);

void RawImage::DescribeFields(FieldList<RawImage>& f) {
  f.Inherit<Graphic>();
  f.Add("texture", &RawImage::m_Texture);
  f.Add("uvRect", &RawImage::m_UVRect);
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  vh.AddQuad(GetPixelAdjustedRect(), m_Color, m_UVRect);
}

void RawImage::SetNativeSize() {
  auto* rt = rectTransform();
  if (!rt || !m_Texture) return;
  // With both anchors at one point the parent adds no size, so the size delta is the whole size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(
      {std::round(m_UVRect.width * m_Texture->width()), std::round(m_UVRect.height * m_Texture->height())});
}

}  // namespace eng
