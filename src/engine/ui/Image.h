#pragma once
// A sprite drawn in the node's rectangle: simple (stretched), sliced (9-slice: corners keep
// their size) or filled (a part of it, by fill amount: horizontal, vertical or radial).
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace eng {

class Sprite;

class Image : public Graphic, public ILayoutElement {
  ENG_COMPONENT(Image)

 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  Image() = default;
  Image(const Image&) = default;

  const std::shared_ptr<Sprite>& sprite() const { return m_Sprite; }
  void SetSprite(std::shared_ptr<Sprite> s) { m_Sprite = std::move(s); }
  Type type() const { return m_Type; }
  void SetType(Type t) { m_Type = t; }
  float fillAmount() const { return m_FillAmount; }
  void SetFillAmount(float v) { m_FillAmount = Mathf::Clamp01(v); }
  FillMethod fillMethod() const { return m_FillMethod; }
  void SetFillMethod(FillMethod m) { m_FillMethod = m; }
  int fillOrigin() const { return m_FillOrigin; }
  void SetFillOrigin(int o) { m_FillOrigin = o; }
  bool fillClockwise() const { return m_FillClockwise; }
  void SetFillClockwise(bool on) { m_FillClockwise = on; }
  float pixelsPerUnitMultiplier() const { return m_PixelsPerUnitMultiplier; }
  bool preserveAspect() const { return m_PreserveAspect; }
  // Size of the node = the sprite's size in pixels.
  void SetNativeSize();
  // The sprite's rectangle in texture coordinates (0..1, bottom-left origin); 0 without sprite.
  void GetOuterUV(float& uMin, float& vMin, float& uMax, float& vMax) const;

  Texture* mainTexture() const override;
  void OnPopulateMesh(VertexHelper& vh) override;
  float GetPreferredSize(int axis) const override;

  static void DescribeFields(FieldList<Image>& f);

 protected:
  void PopulateSimple(VertexHelper& vh, Rect r);
  void PopulateSliced(VertexHelper& vh, Rect r);
  void PopulateFilled(VertexHelper& vh, Rect r);

  std::shared_ptr<Sprite> m_Sprite;
  Type m_Type = Type::Simple;
  FillMethod m_FillMethod = FillMethod::Horizontal;
  float m_FillAmount = 1;
  int m_FillOrigin = 0;
  bool m_FillClockwise = true;
  bool m_FillCenter = true;
  bool m_PreserveAspect = false;
  float m_PixelsPerUnitMultiplier = 1;
};

}  // namespace eng
