/*
 * Works out how many background tiles a chapter needs and turns level indices into content
 * positions and scroll offsets. The constructor fixes the tile count from the points each piece
 * supplies; GetPointPosition walks the pieces in the same start, middle, end order, and CentredY
 * builds on its result.
 */
#include "screens/map/MapLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Game {

MapLayout::MapLayout(int levelCount, std::vector<eng::Vector3> start, std::vector<eng::Vector3> mid,
                     std::vector<eng::Vector3> end)
    : m_LevelCount(levelCount), m_Start(std::move(start)), m_Mid(std::move(mid)), m_End(std::move(end)) {
  int s = static_cast<int>(m_Start.size()), m = static_cast<int>(m_Mid.size()), e = static_cast<int>(m_End.size());
  // The last level stands on point 4 * (levelCount - 1), so 4 * levelCount - 3 points are needed.
  // With 20 levels and pieces of 8, 12 and 8 points, 61 are missing, which takes 6 middle tiles
  // and makes 8 in all.
  int missing = 4 * levelCount - s - e - 3;
  if (missing <= 0) {
    m_TileCount = 2;
  } else if (m == 0) {
    // Without a middle piece no tile count supplies the points; the levels past the ends
    // fall back to the bottom (GetPointPosition).
    eng::Log::WarningF("map middle piece has no node points; {0} levels lack one", (missing + 3) / 4);
    m_TileCount = 2;
  } else {
    m_TileCount = 2 + static_cast<int>(std::ceil(static_cast<double>(missing) / m));
  }
}

std::vector<eng::Vector3> MapLayout::ChildPositions(const eng::Transform* piece) {
  std::vector<eng::Vector3> out;
  if (!piece) return out;
  out.reserve(piece->childCount());
  for (int i = 0; i < piece->childCount(); ++i) out.push_back(piece->GetChild(i)->localPosition());
  return out;
}

eng::Vector3 MapLayout::GetPointPosition(int index) const {
  int p = 4 * index;
  int s = static_cast<int>(m_Start.size()), m = static_cast<int>(m_Mid.size());
  const eng::Vector3* c = nullptr;
  int tile = 0;
  if (p < 0) {
  } else if (p < s) {
    c = &m_Start[p];
    tile = 0;
  } else {
    int q = p - s;
    int middles = m * (m_TileCount - 2);
    // Without middle points this is false, so the division by m is not reached. With 8 start and
    // 12 middle points, index 5 is point 20 and q is 12: child 0 of tile 2.
    if (q < middles) {
      tile = 1 + q / m;
      c = &m_Mid[q % m];
    } else if (q - middles < static_cast<int>(m_End.size())) {
      tile = m_TileCount - 1;
      c = &m_End[q - middles];
    }
  }
  if (!c) {
    eng::Log::WarningF("map has no node point for chapter index {0}", index);
    return {0, 0.5f * BgItemHeight, 0};
  }
  return {PointScale * c->x, (tile + 0.5f) * BgItemHeight + PointScale * c->y, PointScale * c->z};
}

float MapLayout::CentredY(int index, float viewHeight) const {
  float y = viewHeight / 2 - GetPointPosition(index).y;
  if (y < viewHeight - height()) y = viewHeight - height() + 0.1f;
  else if (y > 0) y = -0.1f;
  return y;
}

float MapLayout::ClampY(float y, float viewHeight) const {
  // The min keeps low from rising above 0 when the view is taller than the chapter, as std::clamp
  // requires.
  float low = std::min(0.0f, viewHeight - height());
  return std::clamp(y, low, 0.0f);
}

}  // namespace Game
