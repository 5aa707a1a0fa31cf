/*
 * Places the mirror's picture and computes the corner points its faces are built from.
 */
#include "board/ReboundBubble.h"

#include <cmath>

#include "board/EffectType.h"
#include "engine/core/Transform.h"

namespace Game {

void ReboundBubble::OnInit() {
  Bubble::OnInit();
  m_body = transform() ? transform()->Find("Body") : nullptr;
  // The picture takes the same BodyAngle that the kinds pass to TurnedSquare, so what is seen
  // matches what bounces.
  if (m_body) m_body->SetLocalEulerAngles({0, 0, BodyAngle()});
}

eng::Vector3 ReboundBubble::LocalCentre() const { return transform() ? transform()->localPosition() : eng::Vector3{}; }

void ReboundBubble::DoOnGround(BubbleMap& m) { Shatter(m, EffectType::Rebound, -1); }

ReboundBubble::Lines ReboundBubble::TurnedSquare(eng::Vector3 c, float degrees) {
  const float W = Width;
  const eng::Vector3 corners[4] = {{-W, -W, 0}, {W, -W, 0}, {-W, W, 0}, {W, W, 0}};
  const double a = degrees * 3.14159265358979323846 / 180.0;
  const float cs = static_cast<float>(std::cos(a)), sn = static_cast<float>(std::sin(a));
  Lines out;
  for (int i = 0; i < 4; ++i) {
    const eng::Vector3 p = corners[i];
    // Standard rotation, then a shift to the centre. At -60 degrees the corner (W, -W) lands at
    // about (-0.366W, -1.366W) from the centre.
    out[i] = {c.x + p.x * cs - p.y * sn, c.y + p.x * sn + p.y * cs, c.z};
  }
  return out;
}

}  // namespace Game
