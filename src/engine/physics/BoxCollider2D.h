#pragma once
// A rectangle collider of the given size, centred on the offset (grounds and walls).
#include "engine/physics/Collider2D.h"

namespace eng {

template <class T>
class FieldList;

class BoxCollider2D : public Collider2D {
  ENG_COMPONENT(BoxCollider2D)

 public:
  static void DescribeFields(FieldList<BoxCollider2D>& f);
  Vector2 size() const { return m_size; }
  void SetSize(Vector2 s) {
    m_size = s;
    MarkDirty();
  }

 protected:
  b2Fixture* CreateFixture(b2Body& body, const b2FixtureDef& def, Vector2 scale, const Matrix2D& local) override;

 private:
  Vector2 m_size{1, 1};
};

}  // namespace eng
