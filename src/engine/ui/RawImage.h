#pragma once
// A texture drawn in the node's rectangle, the part of it given by uvRect (0..1).
#include <memory>

#include "engine/ui/Graphic.h"

namespace eng {

class RawImage : public Graphic {
  ENG_COMPONENT(RawImage)

 public:
  RawImage() = default;
  RawImage(const RawImage&) = default;

  const std::shared_ptr<Texture>& texture() const { return m_Texture; }
  void SetTexture(std::shared_ptr<Texture> t) { m_Texture = std::move(t); }
  Rect uvRect() const { return m_UVRect; }
  void SetUVRect(Rect r) { m_UVRect = r; }
  void SetNativeSize();

  Texture* mainTexture() const override { return m_Texture.get(); }
  void OnPopulateMesh(VertexHelper& vh) override;

  static void DescribeFields(FieldList<RawImage>& f);

 protected:
  std::shared_ptr<Texture> m_Texture;
  Rect m_UVRect{0, 0, 1, 1};
};

}  // namespace eng
