#include "engine/physics/CircleCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

namespace eng {

b2Fixture* CircleCollider2D::CreateFixture(b2Body& body, const b2FixtureDef& def, Vector2 scale,
                                           const Matrix2D& local) {
  b2CircleShape shape;
  shape.m_radius = std::max(1e-4f, m_radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
  Vector2 c = local.MultiplyPoint(offset());
  shape.m_p.Set(c.x, c.y);
  b2FixtureDef d = def;
  d.shape = &shape;
  return body.CreateFixture(&d);
}

}  // namespace eng
