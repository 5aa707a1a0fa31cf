/*
 * Holds the state that 2D colliders share and passes it on to Box2D. Enabling registers the
 * collider with Physics2DWorld, which builds the fixture later, so the setters store the value
 * first and touch the fixture only if one exists. Until then OverlapPoint returns false.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/templates/FieldList.h"

namespace eng {

// The fixture and body pointers stay null and m_dirty stays true, so a copy gets a fixture of its
// own instead of sharing one.
Collider2D::Collider2D(const Collider2D& o)
    : Component(o),
      m_isTrigger(o.m_isTrigger),
      m_offset(o.m_offset),
      m_friction(o.m_friction),
      m_bounciness(o.m_bounciness),
      m_density(o.m_density) {}

void Collider2D::DescribeFields(FieldList<Collider2D>& f) {
  f.Add("isTrigger", &Collider2D::m_isTrigger);
  f.Add("offset", &Collider2D::m_offset);
  f.Add("friction", &Collider2D::m_friction);
  f.Add("bounciness", &Collider2D::m_bounciness);
  f.Add("density", &Collider2D::m_density);
}

void Collider2D::SetTrigger(bool on) {
  m_isTrigger = on;
  if (m_fixture) m_fixture->SetSensor(on);
}

void Collider2D::SetFriction(float f) {
  m_friction = f;
  if (m_fixture) m_fixture->SetFriction(f);
}

void Collider2D::SetBounciness(float b) {
  m_bounciness = b;
  if (m_fixture) m_fixture->SetRestitution(b);
}

void Collider2D::SetDensity(float d) {
  m_density = d;
  if (m_fixture) m_fixture->SetDensity(d);
  if (Rigidbody2D* rb = attachedRigidbody()) rb->SetMass(rb->mass());  // recomputes the inertia
}

void Collider2D::OnEnable() { Physics2DWorld::Get().Register(this); }

void Collider2D::OnDisable() {
  if (Physics2DWorld* w = Physics2DWorld::Find()) w->Unregister(this);
}

// The nearest enabled body wins: a disabled one on this object is passed over and the search goes
// on through the parents.
Rigidbody2D* Collider2D::attachedRigidbody() const {
  for (const GameObject* g = &gameObject(); g; g = g->parentObject())
    if (Rigidbody2D* rb = g->GetComponent<Rigidbody2D>())
      if (rb->isActiveAndEnabled()) return rb;
  return nullptr;
}

bool Collider2D::OverlapPoint(Vector2 p) const { return m_fixture && m_fixture->TestPoint(b2Vec2(p.x, p.y)); }

}  // namespace eng
