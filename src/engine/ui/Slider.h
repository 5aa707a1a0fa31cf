/*
 * Declares a control whose value setters all lead to one private method, Set, which limits the
 * value, redraws it and decides whether listeners hear of it. The setters for limits and rounding
 * pass the current value through it again, quietly. The two rectangles are optional and held by
 * handle; each use checks that they are still there.
 */
#pragma once
// A value between minValue and maxValue, shown by a fill rectangle stretched to the value and
// a handle placed at it; pressing or dragging on the slider sets the value at the pointer.
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace eng {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  ENG_COMPONENT(Slider)

 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;
  Slider(const Slider&) = default;

  float value() const { return m_Value; }
  // Listeners are told only if the stored value really changes.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  // Takes a fraction, clamped to 0..1, and notifies like SetValue.
  void SetNormalizedValue(float t);
  float minValue() const { return m_MinValue; }
  float maxValue() const { return m_MaxValue; }
  // May move the value to fit the new limit; listeners are not told, so a caller that depends on
  // it must read value() afterwards.
  void SetMinValue(float v) {
    m_MinValue = v;
    Set(m_Value, false);
  }
  void SetMaxValue(float v) {
    m_MaxValue = v;
    Set(m_Value, false);
  }
  bool wholeNumbers() const { return m_WholeNumbers; }
  void SetWholeNumbers(bool on) {
    m_WholeNumbers = on;
    Set(m_Value, false);
  }
  Direction direction() const { return m_Direction; }
  RectTransform* fillRect() const { return m_FillRect.get(); }
  RectTransform* handleRect() const { return m_HandleRect.get(); }
  void SetFillRect(RectTransform* r) {
    m_FillRect = Handle<RectTransform>(r);
    UpdateVisuals();
  }
  void SetHandleRect(RectTransform* r) {
    m_HandleRect = Handle<RectTransform>(r);
    UpdateVisuals();
  }

  // Raised after the value and the visuals are up to date, so a listener may read both.
  UIEvent<float> onValueChanged;

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  // Nothing needs preparing, since each drag event sets the value from the pointer's absolute
  // position, not from a movement.
  void OnInitializePotentialDrag(PointerEventData&) override {}

  static void DescribeFields(FieldList<Slider>& f);

 protected:
  void Awake() override;
  void OnCloned(const CloneMap& map) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& e);

  float m_MinValue = 0;
  float m_MaxValue = 1;
  bool m_WholeNumbers = false;
  float m_Value = 0;
  Direction m_Direction = Direction::LeftToRight;
  Handle<RectTransform> m_FillRect;
  Handle<RectTransform> m_HandleRect;
};

}  // namespace eng
