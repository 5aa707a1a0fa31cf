#pragma once
// The root of a UI tree. A root canvas drives its node's rectangle from the screen: with
// the reference-resolution scaler the node measures the design resolution (750 x 1334 by
// default) in canvas units whatever the window's size, and its scale maps canvas units to
// screen pixels. Below a canvas, world positions are screen pixels (origin bottom left)
// and children draw in sibling order, later siblings on top.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace eng {

template <class T>
class FieldList;

class Canvas : public Component {
  ENG_COMPONENT(Canvas)

 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  Canvas() = default;
  Canvas(const Canvas&) = default;

  ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{750, 1334};
  // 0 fits the reference width, 1 the reference height; between, a logarithmic blend.
  float matchWidthOrHeight = 0;
  float scaleFactorOverride = 1;  // ConstantPixelSize
  int sortingOrder = 0;

  // Canvas units to screen pixels.
  float scaleFactor() const;
  Vector2 CanvasSize() const;
  Vector2 ScreenCenter() const;
  bool isRootCanvas() const;
  // Makes the node's transform follow the screen (called on wake and before each UI pass).
  void Refresh();

  static void DescribeFields(FieldList<Canvas>& f);

 protected:
  void Awake() override { Refresh(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace eng
