#pragma once
// Sizes its node to the node's own minimum or preferred size (a text's lines, a layout
// group's children), per axis, keeping the anchors.
#include "engine/core/Component.h"

namespace eng {

template <class T>
class FieldList;

class ContentSizeFitter : public Component {
  ENG_COMPONENT(ContentSizeFitter)

 public:
  bool TakesPartInLayout() const override { return true; }
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  ContentSizeFitter() = default;
  ContentSizeFitter(const ContentSizeFitter&) = default;

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Applies the fit now (the layout pass calls it, children before parents).
  void SetLayout();
  static void DescribeFields(FieldList<ContentSizeFitter>& f);

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace eng
