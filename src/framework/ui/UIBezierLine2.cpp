/*
 * Registers the textured line for templates, with RawImage's fields first and the shared line
 * fields after them.
 */
#include "framework/ui/UIBezierLine2.h"

#include "engine/templates/ComponentRegistry.h"

namespace Game::Framework {

ENG_REGISTER_COMPONENT(UIBezierLine2);

void UIBezierLine2::DescribeFields(eng::FieldList<UIBezierLine2>& f) {
  f.Inherit<eng::RawImage>();
  PathLineCore::DescribeFields(f);
}

}  // namespace Game::Framework
