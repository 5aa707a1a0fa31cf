// The path collision queries of BubbleMap: which cells a flying bubble touches along a
// fixed path, and how far along the path it gets there. Cells are taken at their rest
// positions, so a wobbling bubble is found where it belongs.
#include <algorithm>
#include <array>
#include <cmath>

#include "board/BubbleMap.h"
#include "engine/core/Log.h"

namespace Game {

using V3 = eng::Vector3;
using V2 = eng::Vector2;

V3 BubbleMap::GetPedalPosition(V3 p, V3 p1, V3 p2) {
  const V2 d = V2(p2) - V2(p1);
  const float dd = V2::Dot(d, d);
  if (dd == 0) return {p1.x, p1.y, 0};
  const V2 f = V2(p1) + d * (V2::Dot(V2(p) - V2(p1), d) / dd);
  return {f.x, f.y, 0};
}

float BubbleMap::GetDistance(V3 p, V3 p1, V3 p2) { return V2::Distance(p, GetPedalPosition(p, p1, p2)); }

std::optional<V3> BubbleMap::GetIntersection(V3 a, V3 b, V3 c, V3 d) {
  const V2 u = V2(b) - V2(a), v = V2(d) - V2(c);
  const float den = u.x * v.y - u.y * v.x;
  if (den == 0) return std::nullopt;
  const V2 w = V2(c) - V2(a);
  const float t = (w.x * v.y - w.y * v.x) / den;
  return V3{a.x + u.x * t, a.y + u.y * t, 0};
}

float BubbleMap::GetPathLength(const std::vector<V3>& path) {
  float sum = 0;
  for (size_t i = 1; i < path.size(); ++i) sum += V2::Distance(path[i - 1], path[i]);
  return sum;
}

bool BubbleMap::IsPositionCollideLine(float cw, V3 S, V3 T, V3 Q, float& colliderDistance) {
  colliderDistance = 0;
  const float W = Bubble::Width;
  const float len = V2::Distance(S, T);
  const V3 F = GetPedalPosition(Q, S, T);
  const float dq = V2::Distance(Q, F);
  if (!(dq < cw) || dq >= W) return false;
  const float h = std::sqrt(W * W - dq * dq);
  const float fs = V2::Distance(F, S), ft = V2::Distance(F, T);
  // The foot lies on the segment, or beyond one end by less than h.
  if (fs + ft - len >= 2 * h) return false;
  colliderDistance = fs > h ? fs - h : 0;
  return true;
}

bool BubbleMap::IsPositionCollidePath(float cw, const std::vector<V3>& path, V3 Q, float& colliderDistance) {
  colliderDistance = 0;
  if (path.empty()) {
    eng::Log::Error("IsPositionCollidePath needs a path of at least one point");
    return false;
  }
  float before = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    float d = 0;
    if (IsPositionCollideLine(cw, path[i - 1], path[i], Q, d)) {
      colliderDistance = before + d;
      return true;
    }
    before += V2::Distance(path[i - 1], path[i]);
  }
  return false;
}

namespace {

// One leg of a path with what the cell loop needs precomputed: a cell can only touch the
// leg when its centre lies within a bubble width of it, hence within the leg's box grown
// by that width (a hair more, so rounding never rejects a cell the exact test accepts).
struct PathLeg {
  V3 start, end;
  float before;  // path length up to the leg's start
  float lowX, highX, lowY, highY;
};

constexpr float LegMargin = Bubble::Width * 1.001f;

}  // namespace

std::vector<BubbleMap::CollideInfo> BubbleMap::PathColliderPoints(int minRow, float cw,
                                                                  const std::vector<V3>& path) const {
  std::vector<CollideInfo> out;
  if (path.empty()) return out;
  // Legs live on the stack: fire paths bend only a few times off the walls.
  constexpr size_t MaxStackLegs = 32;
  const size_t legTotal = path.size() - 1;
  std::array<PathLeg, MaxStackLegs> stackLegs;
  std::array<const PathLeg*, MaxStackLegs> stackRowLegs;
  std::vector<PathLeg> heapLegs;
  std::vector<const PathLeg*> heapRowLegs;
  PathLeg* legs = stackLegs.data();
  const PathLeg** rowLegs = stackRowLegs.data();
  if (legTotal > MaxStackLegs) {
    heapLegs.resize(legTotal);
    heapRowLegs.resize(legTotal);
    legs = heapLegs.data();
    rowLegs = heapRowLegs.data();
  }
  size_t legCount = 0;
  float lowY = path.front().y, highY = path.front().y, before = 0;
  for (size_t i = 1; i < path.size(); ++i) {
    const V3 a = path[i - 1], b = path[i];
    legs[legCount++] = {a,
                        b,
                        before,
                        std::min(a.x, b.x) - LegMargin,
                        std::max(a.x, b.x) + LegMargin,
                        std::min(a.y, b.y) - LegMargin,
                        std::max(a.y, b.y) + LegMargin};
    before += V2::Distance(a, b);
    lowY = std::min(lowY, b.y);
    highY = std::max(highY, b.y);
  }
  const int bottom = std::min(m_currentMaxRow, RowCount - 1);
  for (int r = bottom; r >= std::max(minRow, 0); --r) {
    const float y = GetBoundPositionY(r);
    // No cell farther than a width outside the path's bounds can be touched.
    if (y < lowY - Bubble::Width || y > highY + Bubble::Width) continue;
    // Only the legs whose band holds this row are worth the exact test.
    size_t rowLegCount = 0;
    for (size_t i = 0; i < legCount; ++i)
      if (y >= legs[i].lowY && y <= legs[i].highY) rowLegs[rowLegCount++] = &legs[i];
    if (rowLegCount == 0) continue;  // also a one-point path, which touches nothing
    for (int c = 0; c < ColCount; ++c) {
      if (!m_bubbles[r][c]) continue;
      const V3 q = GetBubblePosition(r, c);
      for (size_t i = 0; i < rowLegCount; ++i) {
        const PathLeg& leg = *rowLegs[i];
        if (q.x < leg.lowX || q.x > leg.highX || q.y < leg.lowY || q.y > leg.highY) continue;
        float d = 0;
        if (IsPositionCollideLine(cw, leg.start, leg.end, q, d)) {
          out.push_back({leg.before + d, {r, c}, nullptr});
          break;
        }
      }
    }
  }
  return out;
}

std::vector<BubbleMap::CollideInfo> BubbleMap::GetFirePathColliderPoints(const std::vector<V3>& path) const {
  const int minRow = GetMinVisibleRow();
  if (m_currentMaxRow < minRow) return {};
  return PathColliderPoints(minRow, Bubble::Width, path);
}

std::vector<BubbleMap::CollideInfo> BubbleMap::GetTransparentPathColliderPoints(int minRow,
                                                                                const std::vector<V3>& path) const {
  return PathColliderPoints(minRow, Bubble::Width * Bubble::COLLIDE_WITH_PERCENT, path);
}

int BubbleMap::GetPathTopRow(const std::vector<V3>& path) const {
  if (path.empty()) return std::max(m_currentMaxRow, 0);
  float top = path.front().y;
  for (const V3& p : path) top = std::max(top, p.y);
  // A bubble of row r can be touched while its centre lies within W above the path.
  const float r = (-Bubble::Width / 2 - Bubble::Width - top) / Bubble::Divider();
  return std::clamp(static_cast<int>(std::floor(r)), 0, RowCount - 1);
}

}  // namespace Game
