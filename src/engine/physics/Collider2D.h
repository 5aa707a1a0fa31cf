#pragma once
// Base of 2D colliders. A collider belongs to the body of the Rigidbody2D on its object or
// on a parent; without one it is static. Collision notices go to the components of the
// collider's object (and of its body's object) that implement ICollision2DHandler or
// ITrigger2DHandler, after the physics step.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/Collision2D.h"

class b2Body;
class b2Fixture;
struct b2FixtureDef;

namespace eng {

class Rigidbody2D;
template <class T>
class FieldList;

class Collider2D : public Component {
 public:
  Collider2D() = default;
  Collider2D(const Collider2D& o);
  static void DescribeFields(FieldList<Collider2D>& f);

  // Material and trigger changes apply in place (contacts stay); shape changes rebuild.
  bool isTrigger() const { return m_isTrigger; }
  void SetTrigger(bool on);
  Vector2 offset() const { return m_offset; }
  void SetOffset(Vector2 o) {
    m_offset = o;
    m_dirty = true;
  }
  float friction() const { return m_friction; }
  void SetFriction(float f);
  float bounciness() const { return m_bounciness; }
  void SetBounciness(float b);
  float density() const { return m_density; }
  void SetDensity(float d);

  // The body this collider moves with, or null when static.
  Rigidbody2D* attachedRigidbody() const;
  // Whether a world point lies inside the collider (as last built).
  bool OverlapPoint(Vector2 worldPoint) const;

  // Rebuilds the shape before the next step (after a size or radius change).
  void MarkDirty() { m_dirty = true; }
  // For the world.
  b2Fixture* fixture() const { return m_fixture; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsFrameCallbacks() const override { return false; }
  // Creates this collider's fixture on body. scale: the object's world scale; local: the
  // collider's placement relative to the body (for a collider on a child of the body).
  virtual b2Fixture* CreateFixture(b2Body& body, const b2FixtureDef& def, Vector2 scale, const Matrix2D& local) = 0;

 private:
  friend class Physics2DWorld;
  bool m_isTrigger = false;
  Vector2 m_offset;
  float m_friction = 0.4f;
  float m_bounciness = 0;
  float m_density = 1;
  // Runtime, never copied.
  b2Fixture* m_fixture = nullptr;
  b2Body* m_ownBody = nullptr;  // the static body of a collider without a Rigidbody2D
  Rigidbody2D* m_builtFor = nullptr;
  Vector2 m_builtScale;
  bool m_dirty = true;
};

}  // namespace eng
