#pragma once
// A row of upward triangles across the rectangle.
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"

namespace Game::Framework {

class UITriangle : public eng::Image {
  ENG_COMPONENT(UITriangle)

 public:
  int m_size = 0;

  void OnPopulateMesh(eng::VertexHelper& vh) override;
  static void DescribeFields(eng::FieldList<UITriangle>& f);
};

}  // namespace Game::Framework
