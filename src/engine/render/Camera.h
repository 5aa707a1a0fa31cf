#pragma once
// An orthographic camera: orthographicSize is half the visible height in world units.
// The main camera is the first active camera tagged "MainCamera", else the first camera;
// with none, a default view centred on the origin stands in.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"

namespace eng {

class Camera : public Component {
  ENG_COMPONENT(Camera)

 public:
  static void DescribeFields(FieldList<Camera>& f);

  float orthographicSize = 6.67f;
  Color backgroundColor{0.1f, 0.1f, 0.15f, 1};
  int depth = 0;

  static Camera* main();
  // World to screen pixels (origin bottom left) and back, for this camera.
  Matrix2D WorldToScreenMatrix() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The same for the main camera, or the default view when there is none.
  static Matrix2D MainWorldToScreen();
  static Vector3 MainScreenToWorld(Vector3 screen);

 protected:
  bool WantsFrameCallbacks() const override { return false; }
};

}  // namespace eng
