/*
 * Registers the box collider with its size field and builds its Box2D polygon fixture when the
 * physics world asks for one.
 */
#include "engine/physics/BoxCollider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/templates/ComponentRegistry.h"

namespace eng {

ENG_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::DescribeFields(FieldList<BoxCollider2D>& f) {
  f.Inherit<Collider2D>();
  f.Add("size", &BoxCollider2D::m_size);
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body& body, const b2FixtureDef& def, Vector2 scale, const Matrix2D& local) {
  b2PolygonShape shape;
  // SetAsBox takes half extents: size 2 at scale -3 gives 3, with the sign dropped and 1e-3 as the
  // least.
  float hx = std::max(1e-3f, std::fabs(m_size.x * scale.x) * 0.5f);
  float hy = std::max(1e-3f, std::fabs(m_size.y * scale.y) * 0.5f);
  Vector2 c = local.MultiplyPoint(offset());
  shape.SetAsBox(hx, hy, b2Vec2(c.x, c.y), local.RotationDeg() * kDeg2Rad);
  b2FixtureDef d = def;
  d.shape = &shape;
  return body.CreateFixture(&d);
}

}  // namespace eng
