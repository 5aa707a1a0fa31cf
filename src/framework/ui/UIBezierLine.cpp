/*
 * Registers the component and lets templates set the Graphic fields plus the shared line fields.
 */
#include "framework/ui/UIBezierLine.h"

#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIBezierLine);

void UIBezierLine::DescribeFields(eng::FieldList<UIBezierLine>& f) {
  f.Inherit<eng::Graphic>();
  PathLineCore::DescribeFields(f);
}

}  // namespace Game::Framework
