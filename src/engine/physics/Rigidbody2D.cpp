/*
 * Keeps a 2D body's settings and motion in members that stay valid whether or not a Box2D body
 * exists, and passes changes on while m_body is set. Enabling registers the component with
 * Physics2DWorld and disabling unregisters it. Type, simulation and gravity go straight to the
 * body, while mass, forces and torque are recorded here as pending work. Velocities are read live
 * from the body unless m_velocityDirty marks the cached pair as the newer one.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Transform.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(Rigidbody2D);

namespace {
// Builds a field parser that hands the number to a setter, so its side effects run too. Unreadable
// text fills err, returns false and leaves the component unchanged.
template <class T, class Set>
auto FloatSetter(Set set) {
  return [set](T& c, std::string_view s, FieldContext&, std::string& err) {
    float v = 0;
    if (!FieldParse::ParseFloat(s, v)) {
      err = "cannot read '" + std::string(s) + "'";
      return false;
    }
    set(c, v);
    return true;
  };
}
}  // namespace

void Rigidbody2D::DescribeFields(FieldList<Rigidbody2D>& f) {
  f.Enum("bodyType", &Rigidbody2D::m_bodyType,
         {{"Dynamic", RigidbodyType2D::Dynamic},
          {"Kinematic", RigidbodyType2D::Kinematic},
          {"Static", RigidbodyType2D::Static}});
  f.Add("simulated", &Rigidbody2D::m_simulated);
  f.Custom("gravityScale", FloatSetter<Rigidbody2D>([](Rigidbody2D& r, float v) { r.SetGravityScale(v); }));
  // SetMass also raises m_massDirty, which writing the member alone would not do.
  f.Custom("mass", FloatSetter<Rigidbody2D>([](Rigidbody2D& r, float v) { r.SetMass(v); }));
  f.Add("drag", &Rigidbody2D::drag);
  f.Add("angularDrag", &Rigidbody2D::angularDrag);
  f.Add("freezeRotation", &Rigidbody2D::freezeRotation);
}

// Reads the source through its accessors because its cached velocities can lag behind a live body.
// The body pointer and pending forces are left at their defaults, so two components never share a
// b2Body.
Rigidbody2D::Rigidbody2D(const Rigidbody2D& o)
    : Component(o),
      drag(o.drag),
      angularDrag(o.angularDrag),
      freezeRotation(o.freezeRotation),
      m_bodyType(o.m_bodyType),
      m_simulated(o.m_simulated),
      m_gravityScale(o.m_gravityScale),
      m_mass(o.m_mass),
      m_velocity(o.velocity()),
      m_angularVelocity(o.angularVelocity()),
      m_velocityDirty(true) {}

void Rigidbody2D::OnEnable() { Physics2DWorld::Get().Register(this); }

void Rigidbody2D::OnDisable() {
  if (Physics2DWorld* w = Physics2DWorld::Find()) w->Unregister(this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  m_bodyType = type;
  if (m_body) {
    m_body->SetType(type == RigidbodyType2D::Dynamic     ? b2_dynamicBody
                    : type == RigidbodyType2D::Kinematic ? b2_kinematicBody
                                                         : b2_staticBody);
    // Box2D recomputes mass from the fixtures on a type change, so m_mass has to be applied again.
    m_massDirty = true;
  }
}

void Rigidbody2D::SetSimulated(bool on) {
  m_simulated = on;
  if (m_body) m_body->SetEnabled(on);
}

void Rigidbody2D::SetGravityScale(float scale) {
  m_gravityScale = scale;
  if (m_body) m_body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  m_mass = mass;
  m_massDirty = true;
}

Vector2 Rigidbody2D::velocity() const {
  if (m_body && !m_velocityDirty) {
    b2Vec2 v = m_body->GetLinearVelocity();
    return {v.x, v.y};
  }
  return m_velocity;
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  m_velocity = v;
  // One dirty flag covers both velocities, so the cached spin is refreshed to match the new linear
  // velocity.
  m_angularVelocity = angularVelocity();
  if (m_body) {
    m_body->SetLinearVelocity(b2Vec2(v.x, v.y));
    // Box2D's own setter wakes a body only for a non-zero velocity; this covers zero as well.
    m_body->SetAwake(true);
  } else {
    m_velocityDirty = true;
  }
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians, this interface in degrees.
  if (m_body && !m_velocityDirty) return m_body->GetAngularVelocity() * kRad2Deg;
  return m_angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  m_angularVelocity = degreesPerSecond;
  if (m_body) m_body->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
  else m_velocityDirty = true;
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  // Calls add up: forces (1, 0) and (2, 0) leave (3, 0) pending.
  if (mode == ForceMode2D::Force) m_pendingForce += force;
  else m_pendingImpulse += force;
}

void Rigidbody2D::AddTorque(float torque) { m_pendingTorque += torque; }

Vector2 Rigidbody2D::position() const {
  if (m_body) {
    b2Vec2 p = m_body->GetPosition();
    return {p.x, p.y};
  }
  Vector3 p = transform().position();
  return {p.x, p.y};
}

bool Rigidbody2D::IsAwake() const { return m_body && m_body->IsAwake(); }

}  // namespace eng
