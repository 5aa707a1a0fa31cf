#pragma once
// A scroll view: content moved inside a viewport by dragging, with inertia after release and
// an elastic pull back when dragged past the content's bounds. Works on unscaled time in late
// update. onValueChanged (the normalised position) is raised in late update whenever the
// content moved or the view or content bounds changed that frame, by drag, inertia or code.
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIEvent.h"
#include "engine/core/Component.h"

namespace eng {

template <class T>
class FieldList;
class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
  ENG_COMPONENT(ScrollRect)

 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  ScrollRect() = default;
  ScrollRect(const ScrollRect&) = default;

  RectTransform* content() const { return m_Content.get(); }
  void SetContent(RectTransform* r) { m_Content = Handle<RectTransform>(r); }
  // The viewport, or the scroll view's own node when none is set.
  RectTransform* viewport() const;
  void SetViewport(RectTransform* r) { m_Viewport = Handle<RectTransform>(r); }
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second
  float scrollSensitivity = 80;     // content units per mouse-wheel step

  Vector2 velocity() const { return m_velocity; }
  void SetVelocity(Vector2 v) { m_velocity = v; }
  void StopMovement() { m_velocity = {}; }
  bool dragging() const { return m_dragging; }

  // 0..1 per axis: 0 shows the content's left or bottom edge, 1 its right or top edge.
  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 v) {
    SetNormalized(v.x, 0);
    SetNormalized(v.y, 1);
  }
  float horizontalNormalizedPosition() const;
  float verticalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float v) { SetNormalized(v, 0); }
  void SetVerticalNormalizedPosition(float v) { SetNormalized(v, 1); }

  UIEvent<Vector2> onValueChanged;

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  // A wheel step moves the content by scrollSensitivity; a view that scrolls on one axis
  // takes either wheel axis for it.
  void OnScroll(PointerEventData& e) override;

  static void DescribeFields(FieldList<ScrollRect>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnCloned(const CloneMap& map) override;

 private:
  struct Bounds {
    Vector2 min, max;
    Vector2 size() const { return max - min; }
    bool operator==(const Bounds&) const = default;
  };
  void UpdateBounds();
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 p);
  void SetNormalized(float value, int axis);
  void UpdatePrevData();
  static float RubberDelta(float overStretching, float viewSize);
  Vector2 LocalCursor(const PointerEventData& e) const;

  Handle<RectTransform> m_Content;
  Handle<RectTransform> m_Viewport;
  Vector2 m_velocity{};
  bool m_dragging = false;
  Vector2 m_pointerStartLocalCursor{};
  Vector2 m_contentStartPosition{};
  Bounds m_viewBounds{}, m_contentBounds{};
  Bounds m_prevViewBounds{}, m_prevContentBounds{};
  Vector2 m_prevPosition{};
  bool m_hasPrev = false;
};

}  // namespace eng
