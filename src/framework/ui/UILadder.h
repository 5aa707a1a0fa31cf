#pragma once
// Two side rails joined by evenly spaced rungs, filling the rectangle.
#include <vector>

#include "engine/templates/FieldList.h"
#include "engine/ui/Image.h"

namespace Game::Framework {

class UILadder : public eng::Image {
  ENG_COMPONENT(UILadder)

 public:
  float m_width = 10;
  float m_divider = 20;

  void OnPopulateMesh(eng::VertexHelper& vh) override;
  static void DescribeFields(eng::FieldList<UILadder>& f);
};

}  // namespace Game::Framework
