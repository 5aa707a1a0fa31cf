/*
 * Turns a sprite and the node's rectangle into coloured quads or a triangle fan. OnPopulateMesh
 * empties the mesh, narrows the rectangle when the aspect is to be kept, and passes it to the
 * builder that fits the type. The builders take the sprite's texture coordinates from GetOuterUV
 * and cut them in step with the geometry. Layout asks GetPreferredSize separately, so the size
 * reported there and the borders drawn here must follow the same scaling.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(Image);

void Image::DescribeFields(FieldList<Image>& f) {
  f.Inherit<Graphic>();
  f.Add("sprite", &Image::m_Sprite);
  f.Enum("type", &Image::m_Type, {{"Simple", Type::Simple}, {"Sliced", Type::Sliced}, {"Filled", Type::Filled}});
  f.Enum("fillMethod", &Image::m_FillMethod,
         {{"Horizontal", FillMethod::Horizontal},
          {"Vertical", FillMethod::Vertical},
          {"Radial360", FillMethod::Radial360}});
  f.Add("fillAmount", &Image::m_FillAmount);
  f.Add("fillOrigin", &Image::m_FillOrigin);
  f.Add("fillClockwise", &Image::m_FillClockwise);
  f.Add("fillCenter", &Image::m_FillCenter);
  f.Add("preserveAspect", &Image::m_PreserveAspect);
  f.Add("pixelsPerUnitMultiplier", &Image::m_PixelsPerUnitMultiplier);
}

Texture* Image::mainTexture() const { return m_Sprite ? m_Sprite->texture.get() : nullptr; }

// The sprite's rectangle counts y from the top of the texture while v counts from the bottom, so v
// is flipped. In a texture 100 high, a sprite at y 10 and 30 high gets vMin 0.6 and vMax 0.9.
void Image::GetOuterUV(float& uMin, float& vMin, float& uMax, float& vMax) const {
  uMin = vMin = uMax = vMax = 0;
  if (!m_Sprite || !m_Sprite->texture) return;
  float w = static_cast<float>(m_Sprite->texture->width()), h = static_cast<float>(m_Sprite->texture->height());
  const Rect& r = m_Sprite->rect;
  uMin = r.x / w;
  uMax = (r.x + r.width) / w;
  vMin = 1.0f - (r.y + r.height) / h;
  vMax = 1.0f - r.y / h;
}

void Image::SetNativeSize() {
  auto* rt = rectTransform();
  if (!rt || !m_Sprite) return;
  // The anchors must coincide first, or the size delta would be added to the stretch between them
  // instead of being the size.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta(m_Sprite->size());
}

float Image::GetPreferredSize(int axis) const {
  if (!m_Sprite) return 0;
  // A sliced image asks just for its borders, as its middle can shrink to nothing: borders of 12
  // and 8 with a multiplier of 2 ask for 10. The floor of 0.01 keeps a zero multiplier from
  // dividing by zero.
  if (m_Type == Type::Sliced) {
    const auto& b = m_Sprite->border;
    return (axis == 0 ? b.left + b.right : b.top + b.bottom) / std::max(0.01f, m_PixelsPerUnitMultiplier);
  }
  return axis == 0 ? m_Sprite->rect.width : m_Sprite->rect.height;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
  vh.Clear();
  Rect r = GetPixelAdjustedRect();
  // The height checks guard the two divisions. A 200x100 sprite in a 100x100 rectangle has ratio 2
  // against 1, so it becomes 100x50, moved up by 25 to stay centred.
  if (m_PreserveAspect && m_Sprite && m_Type == Type::Simple && m_Sprite->rect.height > 0 && r.height > 0) {
    float spriteRatio = m_Sprite->rect.width / m_Sprite->rect.height, rectRatio = r.width / r.height;
    if (spriteRatio > rectRatio) {
      float h = r.width / spriteRatio;
      r = {r.x, r.y + (r.height - h) * 0.5f, r.width, h};
    } else {
      float w = r.height * spriteRatio;
      r = {r.x + (r.width - w) * 0.5f, r.y, w, r.height};
    }
  }
  // Without a sprite each type ends as a plain rectangle; the switch below reads the sprite's
  // border.
  if (!m_Sprite) {
    PopulateSimple(vh, r);
    return;
  }
  switch (m_Type) {
    case Type::Simple: PopulateSimple(vh, r); break;
    case Type::Sliced:
      if (m_Sprite->border.empty()) PopulateSimple(vh, r);
      else PopulateSliced(vh, r);
      break;
    case Type::Filled: PopulateFilled(vh, r); break;
  }
}

void Image::PopulateSimple(VertexHelper& vh, Rect r) {
  float u0, v0, u1, v1;
  GetOuterUV(u0, v0, u1, v1);
  // GetOuterUV leaves zeros here, so the full range is set instead.
  if (!m_Sprite) {
    u0 = v0 = 0;
    u1 = v1 = 1;
  }
  vh.AddQuad(r, m_Color, {u0, v0, u1 - u0, v1 - v0});
}

void Image::PopulateSliced(VertexHelper& vh, Rect r) {
  float u0, v0, u1, v1;
  GetOuterUV(u0, v0, u1, v1);
  const auto& b = m_Sprite->border;
  float tw = static_cast<float>(m_Sprite->texture->width()), th = static_cast<float>(m_Sprite->texture->height());
  float mul = std::max(0.01f, m_PixelsPerUnitMultiplier);
  float bl = b.left / mul, br = b.right / mul, bb = b.bottom / mul, bt = b.top / mul;
  // Borders larger than the rectangle shrink together, as the corners must still meet.
  if (bl + br > r.width && bl + br > 0) {
    // With borders of 30 and 10 in a width of 20, k is 0.5 and they become 15 and 5, keeping their
    // proportion.
    float k = r.width / (bl + br);
    bl *= k;
    br *= k;
  }
  if (bb + bt > r.height && bb + bt > 0) {
    float k = r.height / (bb + bt);
    bb *= k;
    bt *= k;
  }
  float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
  float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
  // The texture is cut at the unscaled borders, since the multiplier and the shrinking change how
  // large a border is drawn, not which texels belong to it.
  float us[4] = {u0, u0 + b.left / tw, u1 - b.right / tw, u1};
  float vs[4] = {v0, v0 + b.bottom / th, v1 - b.top / th, v1};
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) {
      if (x == 1 && y == 1 && !m_FillCenter) continue;
      Rect q{xs[x], ys[y], xs[x + 1] - xs[x], ys[y + 1] - ys[y]};
      // Columns and rows vanish when a border is zero or when shrunken borders use up the whole
      // length.
      if (q.width <= 0 || q.height <= 0) continue;
      vh.AddQuad(q, m_Color, {us[x], vs[y], us[x + 1] - us[x], vs[y + 1] - vs[y]});
    }
}

void Image::PopulateFilled(VertexHelper& vh, Rect r) {
  // The described field is bound to the member and not to SetFillAmount, so the value may arrive
  // unclamped.
  float amount = Mathf::Clamp01(m_FillAmount);
  if (amount <= 0) return;
  float u0, v0, u1, v1;
  GetOuterUV(u0, v0, u1, v1);
  if (m_FillMethod == FillMethod::Horizontal || m_FillMethod == FillMethod::Vertical) {
    Rect q = r;
    // Rectangle and texture coordinates are cut by the same share, so the picture is cropped and
    // not squeezed. A quarter of a 200 wide image from the right is its last 50 units with the
    // last quarter of u.
    Rect uv{u0, v0, u1 - u0, v1 - v0};
    bool fromMax = m_FillOrigin == 1;
    if (m_FillMethod == FillMethod::Horizontal) {
      q.width = r.width * amount;
      uv.width = (u1 - u0) * amount;
      if (fromMax) {
        q.x = r.xMax() - q.width;
        uv.x = u1 - uv.width;
      }
    } else {
      q.height = r.height * amount;
      uv.height = (v1 - v0) * amount;
      if (fromMax) {
        q.y = r.yMax() - q.height;
        uv.y = v1 - uv.height;
      }
    }
    vh.AddQuad(q, m_Color, uv);
    return;
  }
  // Radial: a fan from the centre to the rectangle's edge, swept from the origin's side.
  // Angles are measured as if the rectangle were square, so each quarter of the amount fills
  // exactly one quadrant whatever the aspect.
  static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
  float start = kStart[std::clamp(m_FillOrigin, 0, 3)];
  // With y pointing up, a negative sweep runs clockwise.
  float sweep = 360.0f * amount * (m_FillClockwise ? -1.0f : 1.0f);
  Vector2 c = r.center();
  float hw = r.width * 0.5f, hh = r.height * 0.5f;
  auto edge = [&](float deg) {
    float a = deg * kDeg2Rad, dx = std::cos(a), dy = std::sin(a);
    // Dividing by the larger component pushes the direction out to the edge of a unit square,
    // which the half sizes then stretch to the rectangle. At 45 degrees both components are about
    // 0.707, k is about 1.414, and the point is the corner.
    float k = 1.0f / std::max(std::fabs(dx), std::fabs(dy));
    return Vector2{c.x + dx * k * hw, c.y + dy * k * hh};
  };
  auto uvOf = [&](Vector2 p) {
    return Vector2{u0 + (u1 - u0) * (p.x - r.x) / std::max(r.width, 1e-6f),
                   v0 + (v1 - v0) * (p.y - r.y) / std::max(r.height, 1e-6f)};
  };
  std::vector<float> angles;
  const int steps = 48;
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * i / steps);
  // The corners must be vertices, or the fan cuts them off.
  float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  // The sweep can span from -450 to 540 degrees, so each corner is tried in several turns. The
  // bounds are strict because the two ends are already in the list.
  for (float ca : {45.0f, 135.0f, 225.0f, 315.0f})
    for (float k = -720; k <= 720; k += 360)
      if (ca + k > lo && ca + k < hi) angles.push_back(ca + k);
  // Sorting puts the corners between their neighbours and gives both sweep directions the same
  // ascending order, hence the same winding.
  std::sort(angles.begin(), angles.end());
  int centre = vh.currentVertCount();
  vh.AddVert(c, m_Color, uvOf(c));
  for (float a : angles) {
    Vector2 p = edge(a);
    vh.AddVert(p, m_Color, uvOf(p));
  }
  // The point of angle i sits at centre + 1 + i, so each triangle joins the centre with the points
  // of angles i - 1 and i.
  for (size_t i = 1; i < angles.size(); ++i)
    vh.AddTriangle(centre, centre + static_cast<int>(i), centre + static_cast<int>(i) + 1);
}

}  // namespace eng
