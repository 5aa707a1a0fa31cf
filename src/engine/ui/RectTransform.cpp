/*
 * Works out a UI node's rectangle and position from its anchors, pivot, size delta and anchored
 * position. Reads climb the tree, since size() and AnchorReference() ask the parent rectangle for
 * its own, up to a node driven by a canvas or one without a RectTransform parent. The setters turn
 * a wanted edge, size or position back into the stored fields.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

namespace {
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void RectTransform::OnCloned(const CloneMap& map) {
  // The copied pointer still names the original's canvas. It is cleared first, so it stays null
  // when that canvas was not part of the copy.
  Canvas* own = m_drivingCanvas;
  m_drivingCanvas = nullptr;
  if (own)
    if (Object* o = map.Find(own)) m_drivingCanvas = static_cast<Canvas*>(o);
}

Vector2 RectTransform::ParentSize() const {
  auto* p = dynamic_cast<RectTransform*>(parent());
  return p ? p->size() : Vector2{0, 0};
}

Vector2 RectTransform::AnchorReference() const {
  auto* p = dynamic_cast<RectTransform*>(parent());
  if (!p) return {0, 0};
  Rect pr = p->rect();
  // The pivot picks a point between the two anchors: anchors 0 and 1 with pivot 0.5 give the
  // parent's middle.
  Vector2 a{m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x,
            m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y};
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector2 RectTransform::size() const {
  if (m_drivingCanvas) return m_drivingCanvas->CanvasSize();
  Vector2 ps = ParentSize();
  // In a parent 800 wide, anchors 0.25 and 0.75 span 400, and a size delta of -20 makes the width
  // 380.
  return Mul(ps, m_anchorMax - m_anchorMin) + m_sizeDelta;
}

Rect RectTransform::rect() const {
  Vector2 s = size();
  // A width of 200 with pivot 0.25 runs from -50 to 150.
  return {-m_pivot.x * s.x, -m_pivot.y * s.y, s.x, s.y};
}

Vector3 RectTransform::localPosition() const {
  if (m_drivingCanvas) {
    Vector2 c = m_drivingCanvas->ScreenCenter();
    return {c.x, c.y, m_z};
  }
  Vector2 p = AnchorReference() + m_anchoredPosition;
  return {p.x, p.y, m_z};
}

void RectTransform::SetLocalPosition(Vector3 p) {
  // The inverse of localPosition() for a node that no canvas drives.
  m_anchoredPosition = Vector2{p.x, p.y} - AnchorReference();
  m_z = p.z;
}

void RectTransform::SetPivot(Vector2 v) {
  // The pivot's point moves by (v - pivot) x size, of which the anchor reference point moves
  // by (v - pivot) x anchor span: the anchored position takes the rest, the size delta part.
  m_anchoredPosition += Mul(v - m_pivot, m_sizeDelta);
  m_pivot = v;
}

Vector2 RectTransform::offsetMin() const { return m_anchoredPosition - Mul(m_sizeDelta, m_pivot); }
Vector2 RectTransform::offsetMax() const { return m_anchoredPosition + Mul(m_sizeDelta, Vector2{1, 1} - m_pivot); }

void RectTransform::SetOffsetMin(Vector2 v) {
  // The opposite edges stay put: moving the left edge right by 10 takes 10 off the width, and the
  // pivot moves by 10 * (1 - pivot).
  Vector2 d = v - offsetMin();
  m_sizeDelta -= d;
  m_anchoredPosition += Mul(d, Vector2{1, 1} - m_pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 d = v - offsetMax();
  m_sizeDelta += d;
  m_anchoredPosition += Mul(d, m_pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float s) {
  int i = static_cast<int>(axis);
  Vector2 ps = ParentSize();
  // The part of the size that the anchors already supply; the size delta only makes up the rest.
  float span = i == 0 ? ps.x * (m_anchorMax.x - m_anchorMin.x) : ps.y * (m_anchorMax.y - m_anchorMin.y);
  (i == 0 ? m_sizeDelta.x : m_sizeDelta.y) = s - span;
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float s) {
  bool horizontal = edge == Edge::Left || edge == Edge::Right;
  bool fromMax = edge == Edge::Right || edge == Edge::Top;
  float a = fromMax ? 1.0f : 0.0f;
  if (horizontal) {
    m_anchorMin.x = m_anchorMax.x = a;
    m_sizeDelta.x = s;
    // An inset of 10 from the right with size 100 and pivot 0.5 gives -10 - 50 = -60, which puts
    // the right edge 10 inside the parent's.
    m_anchoredPosition.x = fromMax ? -inset - s * (1 - m_pivot.x) : inset + s * m_pivot.x;
  } else {
    m_anchorMin.y = m_anchorMax.y = a;
    m_sizeDelta.y = s;
    m_anchoredPosition.y = fromMax ? -inset - s * (1 - m_pivot.y) : inset + s * m_pivot.y;
  }
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
  Rect r = rect();
  Matrix2D m = LocalToWorld();
  Vector2 c[4] = {{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
  for (int i = 0; i < 4; ++i) out[i] = Vector3(m.MultiplyPoint(c[i]));
}

Rect RectTransform::WorldRect() const {
  Vector3 c[4];
  GetWorldCorners(c);
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
  // Testing in local space keeps the answer exact for a rotated rectangle, where WorldRect() would
  // be too large.
  Vector2 local = LocalToWorld().Inverse().MultiplyPoint(world);
  return rect().Contains(local);
}

}  // namespace eng
