#pragma once
// Static entry points of the 2D physics of the current app.
#include "engine/core/Math.h"

namespace eng {

class Collider2D;

class Physics2D {
 public:
  static Vector2 gravity();
  static void SetGravity(Vector2 g);
  static Collider2D* OverlapPoint(Vector2 worldPoint);
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
};

}  // namespace eng
