#pragma once
// What a node asks of the layout: its minimum, preferred and flexible sizes on an axis
// (0 horizontal, 1 vertical). Texts and images report their content; layout groups the
// sum of their children; a LayoutElement overrides them.
namespace eng {

class ILayoutElement {
 public:
  virtual ~ILayoutElement() = default;
  // Asked by the parent layout on each rebuild, per axis (0 horizontal, 1 vertical).
  virtual float GetMinSize(int /*axis*/) const { return 0; }
  virtual float GetPreferredSize(int axis) const = 0;
  virtual float GetFlexibleSize(int /*axis*/) const { return -1; }
  // Higher priority wins when a node has several (LayoutElement is 1, content is 0).
  virtual int layoutPriority() const { return 0; }
};

}  // namespace eng
