#pragma once
// A textured rectangle with a vertical two-colour gradient (colorBottom to colorTop); the
// graphic's own tint is not applied to its vertices.
#include <memory>

#include "engine/render/Texture.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Graphic.h"

namespace Game::Framework {

class UIGradualRawImage : public eng::Graphic {
  ENG_COMPONENT(UIGradualRawImage)

 public:
  eng::Color colorTop{1, 1, 1, 1};
  eng::Color colorBottom{1, 1, 1, 1};

  const std::shared_ptr<eng::Texture>& texture() const { return m_Texture; }
  void SetTexture(std::shared_ptr<eng::Texture> t) { m_Texture = std::move(t); }
  eng::Rect uvRect() const { return m_UVRect; }
  void SetUvRect(eng::Rect r) { m_UVRect = r; }
  eng::Texture* mainTexture() const override { return m_Texture.get(); }
  void SetNativeSize();
  void OnPopulateMesh(eng::VertexHelper& vh) override;

  static void DescribeFields(eng::FieldList<UIGradualRawImage>& f);

 private:
  std::shared_ptr<eng::Texture> m_Texture;
  eng::Rect m_UVRect{0, 0, 1, 1};
};

}  // namespace Game::Framework
