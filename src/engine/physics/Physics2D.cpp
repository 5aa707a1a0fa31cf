/*
 * Forwards static calls to the current app's Physics2DWorld and keeps no state itself, so gravity
 * and ignored layers belong to that world.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/Physics2DWorld.h"

namespace eng {

Vector2 Physics2D::gravity() { return Physics2DWorld::Get().gravity(); }
void Physics2D::SetGravity(Vector2 g) { Physics2DWorld::Get().SetGravity(g); }
Collider2D* Physics2D::OverlapPoint(Vector2 worldPoint) { return Physics2DWorld::Get().OverlapPoint(worldPoint); }
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
  Physics2DWorld::Get().IgnoreLayerCollision(a, b, ignore);
}

}  // namespace eng
