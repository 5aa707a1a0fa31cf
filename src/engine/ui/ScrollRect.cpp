/*
 * Scrolls a content rectangle inside a viewport by drag, wheel, inertia or a normalized position.
 * Each path first calls UpdateBounds, which measures view and content in the viewport's local
 * space; CalculateOffset then tells how far a planned move must be corrected for the content to
 * cover the view. Pointer handlers move the content at once, while LateUpdate runs the spring and
 * the inertia, measures the drag's velocity and reports changes against the previous snapshot.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(ScrollRect);

void ScrollRect::DescribeFields(FieldList<ScrollRect>& f) {
  f.Add("content", &ScrollRect::m_Content);
  f.Add("viewport", &ScrollRect::m_Viewport);
  f.Add("horizontal", &ScrollRect::horizontal);
  f.Add("vertical", &ScrollRect::vertical);
  f.Enum("movementType", &ScrollRect::movementType,
         {{"Unrestricted", MovementType::Unrestricted},
          {"Elastic", MovementType::Elastic},
          {"Clamped", MovementType::Clamped}});
  f.Add("elasticity", &ScrollRect::elasticity);
  f.Add("inertia", &ScrollRect::inertia);
  f.Add("decelerationRate", &ScrollRect::decelerationRate);
  f.Add("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

RectTransform* ScrollRect::viewport() const {
  // Without an assigned viewport the node's own rectangle serves as one.
  if (RectTransform* v = m_Viewport.get()) return v;
  return dynamic_cast<RectTransform*>(&transform());
}

// Without a snapshot the next LateUpdate records the state and sends no change event.
void ScrollRect::OnEnable() { m_hasPrev = false; }

void ScrollRect::OnDisable() {
  m_dragging = false;
  m_velocity = {};
}

void ScrollRect::OnCloned(const CloneMap& map) {
  map.Remap(m_Content);
  map.Remap(m_Viewport);
  // A copy starts at rest, with no listeners and no snapshot taken over from its original.
  onValueChanged.RemoveAllListeners();
  m_dragging = false;
  m_velocity = {};
  m_hasPrev = false;
}

void ScrollRect::UpdateBounds() {
  RectTransform* view = viewport();
  RectTransform* content = m_Content.get();
  if (!view) return;
  Rect vr = view->rect();
  m_viewBounds = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
  if (!content) {
    m_contentBounds = {};
    return;
  }
  Vector3 corners[4];
  content->GetWorldCorners(corners);
  // Starting from the opposite extremes lets the first corner replace both values.
  Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, mx = -mn;
  for (auto& c : corners) {
    // Going through world space allows for content that is scaled or rotated relative to the view;
    // its bounding box is what counts.
    Vector2 p = view->InverseTransformPoint(c);
    mn = {std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = {std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  // Content smaller than the view counts as filling it from its pivot: a top-pivoted
  // list fills downwards, so it rests against the view's top.
  Vector2 size = mx - mn, center = (mn + mx) * 0.5f, pivot = content->pivot();
  Vector2 vsize = m_viewBounds.size();
  // For example, a view from -150 to 150 and content from 50 to 150 with pivot y = 1: the centre
  // moves from 100 to 0 and the size becomes 300, so the content counts as filling the view.
  if (vsize.x > size.x) {
    center.x -= (pivot.x - 0.5f) * (vsize.x - size.x);
    size.x = vsize.x;
  }
  if (vsize.y > size.y) {
    center.y -= (pivot.y - 0.5f) * (vsize.y - size.y);
    size.y = vsize.y;
  }
  m_contentBounds = {center - size * 0.5f, center + size * 0.5f};
}

Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset{};
  if (movementType == MovementType::Unrestricted) return offset;
  // The bounds as they would be after the planned move; the stored ones are not changed.
  Vector2 mn = m_contentBounds.min + delta, mx = m_contentBounds.max + delta;
  if (horizontal) {
    // In a view from 0 to 300, content from 10 to 610 leaves a gap at the left and gives -10;
    // content from -320 to 280 leaves one at the right and gives 20. The small tolerance ignores
    // rounding noise.
    float minOffset = m_viewBounds.min.x - mn.x, maxOffset = m_viewBounds.max.x - mx.x;
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    float maxOffset = m_viewBounds.max.y - mx.y, minOffset = m_viewBounds.min.y - mn.y;
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
  // An empty view would divide by zero below.
  if (viewSize <= 0) return 0;
  // The further the pull, the less it yields, and the result stays below the view's size: 100 over
  // in a view of 300 gives about 46.5.
  return (1 - 1 / (std::fabs(over) * 0.55f / viewSize + 1)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 p) {
  RectTransform* content = m_Content.get();
  if (!content) return;
  Vector2 cur = content->anchoredPosition();
  // An axis that is switched off keeps its position, whatever the caller asked for.
  if (!horizontal) p.x = cur.x;
  if (!vertical) p.y = cur.y;
  if (p != cur) {
    content->SetAnchoredPosition(p);
    // Callers go on to use the bounds, so they have to match the new position.
    UpdateBounds();
  }
}

Vector2 ScrollRect::LocalCursor(const PointerEventData& e) const {
  RectTransform* view = viewport();
  return view ? Vector2(view->InverseTransformPoint(Vector3(e.position))) : e.position;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { m_velocity = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (!isActiveAndEnabled() || !m_Content) return;
  UpdateBounds();
  // Each drag event works from these two start values and not from the previous event, so
  // corrections at an edge do not add up.
  m_pointerStartLocalCursor = LocalCursor(e);
  m_contentStartPosition = m_Content->anchoredPosition();
  m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!m_dragging || !isActiveAndEnabled() || !m_Content) return;
  UpdateBounds();
  Vector2 position = m_contentStartPosition + (LocalCursor(e) - m_pointerStartLocalCursor);
  Vector2 offset = CalculateOffset(position - m_Content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    // The offset has already put the content back at the edge; this lets part of the pull through
    // again. An offset of -100 in a view of 300 leaves the content about 46.5 past the edge.
    if (offset.x != 0) position.x -= RubberDelta(offset.x, m_viewBounds.size().x);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, m_viewBounds.size().y);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { m_dragging = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  if (!isActiveAndEnabled() || !m_Content || m_dragging) return;
  UpdateBounds();
  // Turning the wheel away shows what lies above, so the content moves down.
  Vector2 delta{e.scrollDelta.x, -e.scrollDelta.y};
  if (vertical && !horizontal) {
    // A list that scrolls one way follows the stronger wheel axis: x = 3, y = 1 scrolls a vertical
    // list by 3.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  } else if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  m_velocity = {};
  Vector2 position = m_Content->anchoredPosition() + delta * scrollSensitivity;
  // Elastic content stops at the edge here too; only a drag can stretch it.
  if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - m_Content->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* content = m_Content.get();
  if (!content) return;
  UpdateBounds();
  float dt = Time::unscaledDeltaTime();
  // With no planned move, this is how far the content is out of bounds right now.
  Vector2 offset = CalculateOffset({});
  if (!m_dragging && (offset != Vector2{} || m_velocity != Vector2{}) && dt > 0) {
    Vector2 position = content->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& pos = axis == 0 ? position.x : position.y;
      float& vel = axis == 0 ? m_velocity.x : m_velocity.y;
      float off = axis == 0 ? offset.x : offset.y;
      if (movementType == MovementType::Elastic && off != 0) {
        float speed = vel;
        // SmoothDamp updates the speed it is given, and keeping that in the velocity carries the
        // spring on to the next frame.
        pos = Mathf::SmoothDamp(pos, pos + off, speed, elasticity, dt);
        if (std::fabs(speed) < 1) speed = 0;
        vel = speed;
      } else if (inertia) {
        // The rate is the share of speed left after one second, whatever the frame rate: at 0.1, a
        // speed of 1000 falls to 100.
        vel *= std::pow(decelerationRate, dt);
        if (std::fabs(vel) < 1) vel = 0;
        pos += vel * dt;
      } else {
        vel = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Stops a glide at the edge.
      Vector2 o = CalculateOffset(position - content->anchoredPosition());
      position += o;
    }
    SetContentAnchoredPosition(position);
  }
  if (m_dragging && inertia && dt > 0) {
    // Smooths the drag's speed for the glide after release; a frame of 0.02 s takes over 20% of
    // the new value. It needs the previous position, so it comes before UpdatePrevData.
    Vector2 newVelocity = (content->anchoredPosition() - m_prevPosition) / dt;
    m_velocity = Vector2::Lerp(m_velocity, newVelocity, std::min(1.0f, dt * 10));
  }
  if (!m_hasPrev || m_viewBounds != m_prevViewBounds || m_contentBounds != m_prevContentBounds ||
      content->anchoredPosition() != m_prevPosition) {
    bool first = !m_hasPrev;
    // The snapshot is taken before listeners run, so a move made by a listener is noticed in the
    // next frame.
    UpdatePrevData();
    if (!first) onValueChanged.Invoke(normalizedPosition());
  }
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* c = m_Content.get()) m_prevPosition = c->anchoredPosition();
  m_prevViewBounds = m_viewBounds;
  m_prevContentBounds = m_contentBounds;
  m_hasPrev = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
  // Refreshes the cached bounds, so the answer also holds between frames.
  const_cast<ScrollRect*>(this)->UpdateBounds();
  float hidden = m_contentBounds.size().x - m_viewBounds.size().x;
  // With nothing hidden there is no range to divide by, so the answer is one of the ends.
  if (hidden <= 0) return m_viewBounds.min.x > m_contentBounds.min.x ? 1.0f : 0.0f;
  return (m_viewBounds.min.x - m_contentBounds.min.x) / hidden;
}

float ScrollRect::verticalNormalizedPosition() const {
  const_cast<ScrollRect*>(this)->UpdateBounds();
  float hidden = m_contentBounds.size().y - m_viewBounds.size().y;
  if (hidden <= 0) return m_viewBounds.min.y > m_contentBounds.min.y ? 1.0f : 0.0f;
  // 0 is the bottom and 1 the top: content of 600 in a view of 300 hides 300, and 150 of it below
  // the view gives 0.5.
  return (m_viewBounds.min.y - m_contentBounds.min.y) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* content = m_Content.get();
  if (!content) return;
  UpdateBounds();
  float hidden =
      axis == 0 ? m_contentBounds.size().x - m_viewBounds.size().x : m_contentBounds.size().y - m_viewBounds.size().y;
  float viewMin = axis == 0 ? m_viewBounds.min.x : m_viewBounds.min.y;
  float contentMin = axis == 0 ? m_contentBounds.min.x : m_contentBounds.min.y;
  // Where the content's lower edge must lie: with the view starting at -150 and 300 hidden, 0.5
  // gives -300.
  float target = viewMin - value * hidden;
  Vector3 local = content->localPosition();
  float& l = axis == 0 ? local.x : local.y;
  float next = l + target - contentMin;
  // Tiny differences are ignored. A real move also clears this axis's velocity, so that an earlier
  // glide does not carry the content on.
  if (std::fabs(l - next) > 0.01f) {
    l = next;
    content->SetLocalPosition(local);
    (axis == 0 ? m_velocity.x : m_velocity.y) = 0;
    UpdateBounds();
  }
}

}  // namespace eng
