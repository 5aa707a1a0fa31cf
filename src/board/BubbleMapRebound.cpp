// The mirror rebounds of the aim path. Reflection works on direction vectors, so parallel
// incidence and vertical or horizontal faces never divide by zero.
#include <cmath>

#include "board/BubbleMap.h"
#include "board/BubbleType.h"
#include "board/ReboundBubble.h"

namespace Game {

namespace {

using V3 = eng::Vector3;
using V2 = eng::Vector2;

float Cross(V2 a, V2 b) { return a.x * b.y - a.y * b.x; }

// The crossing of the line through e and p with the line through a and b.
std::optional<V3> Cross(V3 e, V3 p, V3 a, V3 b) {
  const V2 d = V2(p) - V2(e), f = V2(b) - V2(a);
  const float den = Cross(d, f);
  if (std::fabs(den) <= 1e-9f * d.magnitude() * f.magnitude()) return std::nullopt;
  const float t = Cross(V2(a) - V2(e), f) / den;
  return V3{e.x + d.x * t, e.y + d.y * t, 0};
}

}  // namespace

void BubbleMap::GetReboundLine(const ReboundBubble& mirror, V3& l1p1, V3& l1p2, V3& l2p1, V3& l2p2) const {
  const int kind = mirror.m_bubbleType;
  const Vector2Int at = mirror.m_point;
  auto own = mirror.LinesAround(GetBubblePosition(at));
  l1p1 = own[0];
  l1p2 = own[1];
  l2p1 = own[2];
  l2p2 = own[3];
  // A mirror of the same kind at p sets the first end (1P1, 2P1) or the second (1P2, 2P2).
  auto take = [&](Vector2Int p, bool firstEnd) {
    const auto* other = dynamic_cast<const ReboundBubble*>(GetBubble(p));
    if (!other || other->m_bubbleType != kind) return;
    auto lines = other->LinesAround(GetBubblePosition(p));
    if (firstEnd) {
      l1p1 = lines[0];
      l2p1 = lines[2];
    } else {
      l1p2 = lines[1];
      l2p2 = lines[3];
    }
  };
  // Diagonal walks of at most 12 steps that stay within rows 0 to 99 and columns 0 to 11.
  auto walk = [&](int rowStep, bool right, bool firstEnd) {
    Vector2Int p = at;
    for (int i = 0; i < 12; ++i) {
      const int shift = p.x & 1;
      p = {p.x + rowStep, right ? p.y + shift : p.y + shift - 1};
      if (p.x < 0 || p.x >= RowCount || p.y < 0 || p.y >= ColCount) break;
      take(p, firstEnd);
    }
  };
  if (kind == BubbleType::BUBBLE_REBOUND_H) {
    for (int c = at.y - 1; c >= 0; --c) take({at.x, c}, true);
    for (int c = at.y + 1; c < ColCount; ++c) take({at.x, c}, false);
  } else if (kind == BubbleType::BUBBLE_REBOUND_LU) {
    walk(-1, true, false);
    walk(+1, false, true);
  } else if (kind == BubbleType::BUBBLE_REBOUND_RU) {
    walk(-1, false, true);
    walk(+1, true, false);
  }
}

bool BubbleMap::CheckReboundBubble(Bubble* hit, V3 E, V3 P, std::vector<V3>& list) {
  const auto* mirror = dynamic_cast<const ReboundBubble*>(hit);
  if (!mirror) return false;
  V3 f1a, f1b, f2a, f2b;
  GetReboundLine(*mirror, f1a, f1b, f2a, f2b);
  const float W = Bubble::Width;
  const float V = DistanceToLine(f1a, f1b, E), U = DistanceToLine(f2a, f2b, E);
  const float c1 = DistanceToLine(f1a, f2a, E), c2 = DistanceToLine(f1b, f2b, E);
  V3 la = U < V ? f2a : f1a, lb = U < V ? f2b : f1b;  // the struck face
  const float len = V2::Distance(la, lb);
  std::optional<V3> X = Cross(E, P, la, lb);
  const bool near = V < 2 * W && U < 2 * W;
  const bool beyond = !X || V2::Distance(*X, la) > len || V2::Distance(*X, lb) > len;
  if (beyond || near) {
    const int row = mirror->m_point.x, col = mirror->m_point.y;
    const bool odd = row & 1;
    const bool leftEdge = odd ? col == 0 : col <= 1;
    const bool rightEdge = odd ? col == 10 : col >= 10;
    const bool keepFace =
        mirror->m_bubbleType == BubbleType::BUBBLE_REBOUND_H && ((leftEdge && c1 <= c2) || (rightEdge && c1 > c2));
    if (!keepFace || !X) {
      if (c1 > c2) {
        la = f1b;
        lb = f2b;
      } else {
        la = f1a;
        lb = f2a;
      }
      if (auto atCap = Cross(E, P, la, lb)) X = atCap;
    }
  }
  V3 S = X ? *X : E;
  const float leftX = GetLeftBoundPosition(1).x, rightX = GetRightBoundPosition(1).x;
  if (S.x >= rightX) S.x = rightX - 0.001f;
  if (S.x <= leftX) S.x = leftX + 0.001f;
  if (near && c1 < len && c2 < len) S = E;  // the start lies inside the band
  const V2 d = V2(P) - V2(E), v = V2(lb) - V2(la);
  const float vv = V2::Dot(v, v);
  if (vv == 0) return false;
  V2 r = v * (2 * V2::Dot(d, v) / vv) - d;
  // A vertical reflection would have an infinite slope: lean it as a vertical touch is.
  if (std::fabs(r.x) < 1e-4f * r.magnitude()) r.x = r.x < 0 ? -1e-4f * r.magnitude() : 1e-4f * r.magnitude();
  if (r.magnitude() == 0) return false;
  list.push_back(E);
  OnTouchCalculate(false, S, V3{S.x + r.x, S.y + r.y, 0}, r.y / r.x, list);
  return true;
}

}  // namespace Game
