#pragma once
// A regular polygon inscribed in the rectangle (an ellipse's corners for a wide one).
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"

namespace Game::Framework {

class UIPolygon : public eng::Image {
  ENG_COMPONENT(UIPolygon)

 public:
  int m_size = 5;
  std::vector<eng::Vector2> m_path;

  // Rebuilds the unit-circle corners when their count differs from m_size.
  void CaculateCirclePath();

  void OnPopulateMesh(eng::VertexHelper& vh) override;
  static void DescribeFields(eng::FieldList<UIPolygon>& f);
};

}  // namespace Game::Framework
