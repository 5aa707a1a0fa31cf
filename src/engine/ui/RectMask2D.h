#pragma once
// Clips what its subtree draws, and where pointers hit it, to the node's rectangle.
// Mask does the same and can hide the node's own graphic (showMaskGraphic off).
#include "engine/core/Component.h"

namespace eng {

template <class T>
class FieldList;

class RectMask2D : public Component {
  ENG_COMPONENT(RectMask2D)

 public:
  RectMask2D() = default;
  RectMask2D(const RectMask2D&) = default;
  static void DescribeFields(FieldList<RectMask2D>&) {}

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

class Mask : public RectMask2D {
  ENG_COMPONENT(Mask)

 public:
  Mask() = default;
  Mask(const Mask&) = default;
  bool showMaskGraphic = true;
  static void DescribeFields(FieldList<Mask>& f);
};

}  // namespace eng
