#pragma once
// A 2D physics body on its object. The world builds the body before the next step and
// then writes the body's position and angle back to the transform after every step;
// moving the transform by code (or a tween) teleports the body. Forces added before the
// body exists are kept until it does.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/templates/FieldList.h"

class b2Body;

namespace eng {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

class Rigidbody2D : public Component {
  ENG_COMPONENT(Rigidbody2D)

 public:
  Rigidbody2D() = default;
  Rigidbody2D(const Rigidbody2D& o);

  RigidbodyType2D bodyType() const { return m_bodyType; }
  void SetBodyType(RigidbodyType2D type);
  // A body that is not simulated neither moves nor touches anything.
  bool simulated() const { return m_simulated; }
  void SetSimulated(bool on);
  float gravityScale() const { return m_gravityScale; }
  void SetGravityScale(float scale);
  float mass() const { return m_mass; }
  void SetMass(float mass);
  float drag = 0;
  float angularDrag = 0.05f;
  bool freezeRotation = false;

  Vector2 velocity() const;
  void SetVelocity(Vector2 v);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);
  // Force: applied over the next step; Impulse: an instant change of momentum.
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque);
  Vector2 position() const;
  bool IsAwake() const;

  // For the world.
  b2Body* body() const { return m_body; }

  static void DescribeFields(FieldList<Rigidbody2D>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsFrameCallbacks() const override { return false; }

 private:
  friend class Physics2DWorld;
  RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
  bool m_simulated = true;
  float m_gravityScale = 1;
  float m_mass = 1;
  Vector2 m_velocity;
  float m_angularVelocity = 0;
  bool m_velocityDirty = false;
  Vector2 m_pendingForce, m_pendingImpulse;
  float m_pendingTorque = 0;
  // Runtime, never copied.
  b2Body* m_body = nullptr;
  bool m_massDirty = true;
  Vector3 m_writtenPosition;
  float m_writtenAngle = 0;
};

}  // namespace eng
