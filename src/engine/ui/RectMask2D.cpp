/*
 * Registers the two clipping components and exposes the mask's one field to templates.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(RectMask2D);
ENG_REGISTER_COMPONENT(Mask);

void Mask::DescribeFields(FieldList<Mask>& f) { f.Add("showMaskGraphic", &Mask::showMaskGraphic); }

}  // namespace eng
