/*
 * Registers the line component, whose template fields are those of the base graphic followed by
 * the line core's settings.
 */
#include "framework/ui/UIStandardBezierLine.h"

#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIStandardBezierLine);

void UIStandardBezierLine::DescribeFields(eng::FieldList<UIStandardBezierLine>& f) {
  f.Inherit<eng::Graphic>();
  StandardBezierLineCore::DescribeFields(f);
}

}  // namespace Game::Framework
