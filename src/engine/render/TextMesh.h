#pragma once
// One line of text drawn in world space, centred on its object (score numbers, the combo
// popup). fontSize is in design pixels at 100 pixels per world unit; the line is rendered
// at the screen's resolution, so it stays sharp at any camera size.
#include <string>

#include "engine/anim/AnimatedAlpha.h"
#include "engine/render/Renderer2D.h"
#include "engine/templates/FieldList.h"

namespace eng {

class TextMesh : public Renderer2D, public IAnimatedAlpha {
  ENG_COMPONENT(TextMesh)

 public:
  std::string text;
  std::string font;  // an address ("Font/DejaVuSans-Bold"); empty for the default font
  int fontSize = 40;
  Color color = Color::white();
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 0;  // design pixels

  void Draw(RenderContext& ctx) override;
  void SetAnimatedAlpha(float alpha) override { color.a = alpha; }
  static void DescribeFields(FieldList<TextMesh>& f);
};

}  // namespace eng
