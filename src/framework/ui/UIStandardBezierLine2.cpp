/*
 * Registers the line component built on a raw image, adding the line core's settings to the raw
 * image's fields.
 */
#include "framework/ui/UIStandardBezierLine2.h"

#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIStandardBezierLine2);

void UIStandardBezierLine2::DescribeFields(eng::FieldList<UIStandardBezierLine2>& f) {
  f.Inherit<eng::RawImage>();
  StandardBezierLineCore::DescribeFields(f);
}

}  // namespace Game::Framework
