/*
 * Turns the radius and offset into a Box2D circle fixture when the world builds the collider, and
 * lists the radius as a field.
 */
#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(CircleCollider2D);

void CircleCollider2D::DescribeFields(FieldList<CircleCollider2D>& f) {
  f.Inherit<Collider2D>();
  f.Add("radius", &CircleCollider2D::m_radius);
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, const b2FixtureDef& def, Vector2 scale,
                                           const Matrix2D& local) {
  b2CircleShape shape;
  // A circle cannot become an ellipse, so scale (2, -3) turns radius 0.5 into 1.5.
  shape.m_radius = std::max(1e-4f, m_radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
  Vector2 c = local.MultiplyPoint(offset());
  shape.m_p.Set(c.x, c.y);
  b2FixtureDef d = def;
  d.shape = &shape;
  return body.CreateFixture(&d);
}

}  // namespace eng
