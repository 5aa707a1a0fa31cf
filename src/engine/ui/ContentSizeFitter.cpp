/*
 * Fits the node's own rectangle to the minimum or preferred size that LayoutUtility reports for
 * the same object, and leaves an Unconstrained axis alone.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::DescribeFields(FieldList<ContentSizeFitter>& f) {
  std::vector<std::pair<std::string, FitMode>> modes = {{"Unconstrained", FitMode::Unconstrained},
                                                        {"MinSize", FitMode::MinSize},
                                                        {"PreferredSize", FitMode::PreferredSize}};
  f.Enum("horizontalFit", &ContentSizeFitter::horizontalFit, modes);
  f.Enum("verticalFit", &ContentSizeFitter::verticalFit, modes);
}

// Does nothing unless the transform is a RectTransform. The width is set before the height is
// queried, so a height that depends on width, such as the row count of a flexible grid on this
// node, is worked out from the new width.
void ContentSizeFitter::SetLayout() {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  if (!rt) return;
  FitMode modes[2] = {horizontalFit, verticalFit};
  for (int axis = 0; axis < 2; ++axis) {
    if (modes[axis] == FitMode::Unconstrained) continue;
    float s = modes[axis] == FitMode::MinSize ? LayoutUtility::GetMinSize(gameObject(), axis)
                                              : LayoutUtility::GetPreferredSize(gameObject(), axis);
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, s);
  }
}

}  // namespace eng
