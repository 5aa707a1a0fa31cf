#pragma once
// Applies the layout of a subtree: size fitters from the leaves up (a fitted node's size is
// known before its parent measures it), then layout groups from the root down (a group sizes
// its children before they place theirs). Idempotent; the UI pass runs it before ray casts,
// after late update and before drawing.
namespace eng {

class GameObject;
class RectTransform;

class LayoutRebuilder {
 public:
  static void Rebuild(GameObject& root);
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace eng
