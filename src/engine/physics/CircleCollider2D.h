#pragma once
// A circle collider; the radius grows with the object's larger world scale axis.
#include "engine/physics/Collider2D.h"

namespace eng {

class CircleCollider2D : public Collider2D {
  ENG_COMPONENT(CircleCollider2D)

 public:
  float radius() const { return m_radius; }
  void SetRadius(float r) {
    m_radius = r;
    MarkDirty();
  }

  static void DescribeFields(FieldList<CircleCollider2D>& f);

 protected:
  b2Fixture* CreateFixture(b2Body& body, const b2FixtureDef& def, Vector2 scale, const Matrix2D& local) override;

 private:
  float m_radius = 0.5f;
};

}  // namespace eng
