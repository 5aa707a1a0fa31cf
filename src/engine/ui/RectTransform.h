#pragma once
// A UI node's transform: a rectangle placed by anchors (fractions of the parent's rectangle),
// a pivot, a size delta and an anchored position. Nothing is cached: every read derives the
// local position and rectangle from the current fields and the parent's rectangle, so a
// change is visible to the next read at once, in any order.
#include "engine/core/Transform.h"

namespace eng {

class Canvas;

class RectTransform : public Transform {
  ENG_COMPONENT(RectTransform)

 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  Vector2 anchorMin() const { return m_anchorMin; }
  Vector2 anchorMax() const { return m_anchorMax; }
  Vector2 pivot() const { return m_pivot; }
  Vector2 sizeDelta() const { return m_sizeDelta; }
  Vector2 anchoredPosition() const { return m_anchoredPosition; }
  void SetAnchorMin(Vector2 v) { m_anchorMin = v; }
  void SetAnchorMax(Vector2 v) { m_anchorMax = v; }
  void SetAnchors(Vector2 min, Vector2 max) {
    m_anchorMin = min;
    m_anchorMax = max;
  }
  // Moves the pivot without moving the rectangle on screen.
  void SetPivot(Vector2 v);
  // Moves the pivot and lets the rectangle move with it (what templates do).
  void SetPivotRaw(Vector2 v) { m_pivot = v; }
  void SetSizeDelta(Vector2 v) { m_sizeDelta = v; }
  void SetAnchoredPosition(Vector2 v) { m_anchoredPosition = v; }

  // Edge offsets from the anchors: min moves the left and bottom edges, max the right and top.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // The rectangle in local space (the pivot at the origin).
  Rect rect() const;
  Vector2 size() const;
  // Corners in world space: bottom left, top left, top right, bottom right.
  void GetWorldCorners(Vector3 out[4]) const;
  // Axis-aligned bounds of the world corners (screen pixels for a screen canvas).
  Rect WorldRect() const;
  // Whether a world point lies inside the (possibly rotated) rectangle.
  bool ContainsWorldPoint(Vector2 world) const;

  Vector3 localPosition() const override;
  void SetLocalPosition(Vector3 p) override;

  // Set by a root canvas: the canvas drives this node's rectangle from the screen.
  void SetDrivingCanvas(Canvas* canvas) { m_drivingCanvas = canvas; }

 protected:
  // A copy follows its own canvas (the copied component), never the original's.
  void OnCloned(const CloneMap& map) override;

 private:
  Vector2 ParentSize() const;
  Vector2 AnchorReference() const;  // the pivot's anchor point in the parent's local space

  Vector2 m_anchorMin{0.5f, 0.5f};
  Vector2 m_anchorMax{0.5f, 0.5f};
  Vector2 m_pivot{0.5f, 0.5f};
  Vector2 m_sizeDelta{100, 100};
  Vector2 m_anchoredPosition{};
  float m_z = 0;
  Canvas* m_drivingCanvas = nullptr;  // the canvas component on this same node
};

}  // namespace eng
