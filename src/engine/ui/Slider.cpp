/*
 * Keeps a number within two limits and mirrors it in the anchors of a fill and a handle rectangle.
 * Pointer input is turned into a 0..1 fraction along the slide area, then into a value, and ends
 * in Set like other changes made in code. Set stores the value, moves the visuals and only then
 * tells listeners.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"

namespace eng {

ENG_REGISTER_COMPONENT(Slider);

void Slider::DescribeFields(FieldList<Slider>& f) {
  f.Inherit<Selectable>();
  f.Add("minValue", &Slider::m_MinValue);
  f.Add("maxValue", &Slider::m_MaxValue);
  f.Add("wholeNumbers", &Slider::m_WholeNumbers);
  f.Add("value", &Slider::m_Value);
  f.Enum("direction", &Slider::m_Direction,
         {{"LeftToRight", Direction::LeftToRight},
          {"RightToLeft", Direction::RightToLeft},
          {"BottomToTop", Direction::BottomToTop},
          {"TopToBottom", Direction::TopToBottom}});
  f.Add("fillRect", &Slider::m_FillRect);
  f.Add("handleRect", &Slider::m_HandleRect);
}

void Slider::Awake() {
  Selectable::Awake();
  // The field list binds straight to the value and limits, so the value is brought into line here,
  // without raising an event.
  Set(m_Value, false);
}

float Slider::normalizedValue() const {
  // Equal limits would divide by zero. Reversed limits work: from 10 to 0, a value of 7.5 gives
  // -2.5 / -10 = 0.25.
  if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0;
  return Mathf::Clamp01((m_Value - m_MinValue) / (m_MaxValue - m_MinValue));
}

// With limits 0 and 10, 0.25 becomes 2.5, which Set rounds to 3 when whole numbers are on.
void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(m_MinValue, m_MaxValue, Mathf::Clamp01(t))); }

void Slider::Set(float v, bool notify) {
  // std::clamp needs its lower bound first, and the limits may be given in reverse.
  float lo = std::min(m_MinValue, m_MaxValue), hi = std::max(m_MinValue, m_MaxValue);
  v = std::clamp(v, lo, hi);
  if (m_WholeNumbers) v = std::round(v);
  // Compared after clamping, so dragging on past an end does not raise the event again.
  bool changed = v != m_Value;
  m_Value = v;
  // Runs even for an unchanged value, because a changed limit moves the fraction too.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(m_Value);
}

// The fill stretches from the starting side to the value, while the handle's two anchors meet at
// it. For RightToLeft at 0.25 the fill spans 0.75 to 1 and the handle sits at 0.75.
void Slider::UpdateVisuals() {
  float t = normalizedValue();
  bool vertical = m_Direction == Direction::BottomToTop || m_Direction == Direction::TopToBottom;
  bool reverse = m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
  int axis = vertical ? 1 : 0;
  if (RectTransform* fill = m_FillRect.get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    if (reverse) (axis == 0 ? mn.x : mn.y) = 1 - t;
    else (axis == 0 ? mx.x : mx.y) = t;
    fill->SetAnchors(mn, mx);
  }
  if (RectTransform* handle = m_HandleRect.get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    float p = reverse ? 1 - t : t;
    (axis == 0 ? mn.x : mn.y) = p;
    (axis == 0 ? mx.x : mx.y) = p;
    handle->SetAnchors(mn, mx);
  }
}

void Slider::UpdateDrag(const PointerEventData& e) {
  // The handle's parent spans the slide area (or the slider itself without a handle).
  RectTransform* area = nullptr;
  if (RectTransform* h = m_HandleRect.get()) area = dynamic_cast<RectTransform*>(h->parent());
  if (!area)
    if (RectTransform* f = m_FillRect.get()) area = dynamic_cast<RectTransform*>(f->parent());
  if (!area) area = dynamic_cast<RectTransform*>(&transform());
  if (!area) return;
  Vector2 local = area->InverseTransformPoint(Vector3(e.position));
  Rect r = area->rect();
  bool vertical = m_Direction == Direction::BottomToTop || m_Direction == Direction::TopToBottom;
  bool reverse = m_Direction == Direction::RightToLeft || m_Direction == Direction::TopToBottom;
  // With r.x = -100, a width of 200 and local.x = 50, t is 150 / 200 = 0.75, or 0.25 once
  // reversed. An area without size yields 0 instead of a division by zero.
  float t = vertical ? (r.height > 0 ? (local.y - r.y) / r.height : 0) : (r.width > 0 ? (local.x - r.x) / r.width : 0);
  t = Mathf::Clamp01(t);
  SetNormalizedValue(reverse ? 1 - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base records the press and tints first; the value then jumps to the pointer without
  // waiting for a drag.
  Selectable::OnPointerDown(e);
  if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (IsInteractable()) UpdateDrag(e);
}

void Slider::OnCloned(const CloneMap& map) {
  Selectable::OnCloned(map);
  map.Remap(m_FillRect);
  map.Remap(m_HandleRect);
  // The clone starts without listeners, so moving it does not call those of the source.
  onValueChanged.RemoveAllListeners();
}

}  // namespace eng
