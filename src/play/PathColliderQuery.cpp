/*
 * Finds the occupied cells that a circle moving along a path of straight segments reaches, with
 * the path length at first contact. Collect first rules out rows by height, then tests a cell
 * against the segments in order with FirstReach and keeps the first hit. The two public queries
 * differ only in radius and lowest row. The result is in grid order, from the highest row index
 * down, not sorted by distance.
 */
#include "play/PathColliderQuery.h"

#include <algorithm>
#include <cmath>

namespace Game {

namespace {

// Distance along segment a-b at which a circle of radius r around c is first reached, or
// a negative value when the segment never comes that close.
float FirstReach(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, float r) {
  eng::Vector2 d{b.x - a.x, b.y - a.y};
  float len = std::sqrt(d.x * d.x + d.y * d.y);
  float dx = c.x - a.x, dy = c.y - a.y;
  // A segment of almost no length has no direction to divide by; it counts as a point that is
  // inside the circle or not.
  if (len < 1e-6f) return (dx * dx + dy * dy <= r * r) ? 0.0f : -1.0f;
  float ux = d.x / len, uy = d.y / len;
  float along = dx * ux + dy * uy;
  // Squared distance from c to the line. For a segment from (0,0) to (10,0), c = (6,3) and r = 5,
  // along is 6, perp2 is 45 - 36 = 9, and the half chord is 4, so the circle is entered at 2 and
  // left at 10.
  float perp2 = dx * dx + dy * dy - along * along;
  if (perp2 > r * r) return -1.0f;
  float t = along - std::sqrt(std::max(0.0f, r * r - perp2));
  if (t > len) return -1.0f;
  // The circle is left before the segment starts, so it lies wholly behind.
  if (along + std::sqrt(std::max(0.0f, r * r - perp2)) < 0) return -1.0f;
  // A start already inside the circle gives a negative t, which counts as contact at 0.
  return std::max(0.0f, t);
}

}  // namespace

std::vector<CollideInfo> PathColliderQuery::Collect(const BubbleMap& map, int minRow,
                                                    const std::vector<eng::Vector3>& path, float radius) {
  std::vector<CollideInfo> out;
  // A single point has no segment, so nothing can be reached.
  if (path.size() < 2) return out;
  int top = std::max(0, minRow);
  // Rows whose centres lie beyond the path's vertical span plus the radius cannot qualify.
  float lowY = path.front().y, highY = path.front().y;
  for (const auto& p : path) {
    lowY = std::min(lowY, p.y);
    highY = std::max(highY, p.y);
  }
  for (int row = std::min(map.m_currentMaxRow, BubbleMap::RowCount - 1); row >= top; --row) {
    // The height of column 0 stands for the whole row.
    float rowY = map.GetBubblePosition(row, 0).y;
    if (rowY < lowY - radius || rowY > highY + radius) continue;
    for (int col = 0; col < BubbleMap::ColCount; ++col) {
      if (!BubbleMap::IsOnBoard(row, col) || !map.m_bubbles[row][col]) continue;
      eng::Vector3 c = map.GetBubblePosition(row, col);
      float before = 0;
      for (size_t i = 0; i + 1 < path.size(); ++i) {
        float at = FirstReach(path[i], path[i + 1], c, radius);
        if (at >= 0) {
          // Adds the length of the segments already passed: a hit 2 into the second segment after
          // a first one of 5 is stored as 7. The break keeps it to one entry per cell.
          out.push_back({before + at, {row, col}, nullptr});
          break;
        }
        before += eng::Vector3::Distance(path[i], path[i + 1]);
      }
    }
  }
  return out;
}

std::vector<CollideInfo> PathColliderQuery::GetTransparentPathColliderPoints(const BubbleMap& map,
                                                                             const std::vector<eng::Vector3>& path) {
  return Collect(map, 0, path, Bubble::Width * Bubble::COLLIDE_WITH_PERCENT);
}

std::vector<CollideInfo> PathColliderQuery::GetFirePathColliderPoints(const BubbleMap& map,
                                                                      const std::vector<eng::Vector3>& path) {
  return Collect(map, map.GetMinVisibleRow(), path, Bubble::Width);
}

}  // namespace Game
