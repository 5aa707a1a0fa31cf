// The board-wide path query must list exactly the cells the single-cell path test
// accepts, with the same distances, however the path bends.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardFixture.h"

using namespace Game;
using board_test::BoardFixture;

namespace {

using V3 = eng::Vector3;
using PathAgreement = BoardFixture;

// The fixture board is 7.5 wide; a bubble centre keeps half a width off each wall.
constexpr float kWall = 7.5f / 2 - 0.3125f;

// A shot from the emitter bouncing between the side walls, ending at endY.
std::vector<V3> ZigZag(float startX, float slope, float endY, int maxLegs) {
  std::vector<V3> path{{startX, -60, 0}};
  float x = startX, y = -60, dir = slope;
  while (static_cast<int>(path.size()) <= maxLegs && y < endY) {
    const float toWall = dir > 0 ? kWall - x : x + kWall;
    const float dy = toWall / std::abs(dir);
    if (y + dy >= endY) {
      path.push_back({x + dir * (endY - y), endY, 0});
      break;
    }
    x = dir > 0 ? kWall : -kWall;
    y += dy;
    path.push_back({x, y, 0});
    dir = -dir;
  }
  return path;
}

TEST_F(PathAgreement, BoardQueryMatchesTheCellByCellTest) {
  std::vector<std::vector<int>> rows(60, std::vector<int>(12, 1));
  for (int r = 0; r < 60; r += 7) rows[r][(r * 5) % 12] = 0;  // a few holes
  Build(rows);
  struct Shot {
    float x, slope, endY;
    int legs;
  };
  const Shot shots[] = {{0, 0, -20, 1},        {0.1f, 0.3f, -25, 8}, {-1, -2.5f, -5, 30},
                        {2, 1.0f, -33.3f, 40}, {0, 0.05f, -1, 3},    {-3, 8.f, -15, 80}};
  size_t touched = 0;
  for (const Shot& s : shots) {
    const std::vector<V3> path = ZigZag(s.x, s.slope, s.endY, s.legs);
    struct Query {
      float cw;
      int minRow;
      std::vector<BubbleMap::CollideInfo> actual;
    };
    const Query queries[] = {
        {Bubble::Width * Bubble::COLLIDE_WITH_PERCENT, 30, map->GetTransparentPathColliderPoints(30, path)},
        {Bubble::Width * Bubble::COLLIDE_WITH_PERCENT, 0, map->GetTransparentPathColliderPoints(0, path)}};
    for (const Query& q : queries) {
      std::vector<BubbleMap::CollideInfo> expected;
      for (int r = 59; r >= q.minRow; --r)
        for (int c = 0; c < BubbleMap::ColCount; ++c) {
          float d = 0;
          if (map->GetBubble({r, c}) && BubbleMap::IsPositionCollidePath(q.cw, path, map->GetBubblePosition(r, c), d))
            expected.push_back({d, {r, c}, nullptr});
        }
      ASSERT_EQ(q.actual.size(), expected.size()) << "shot from x=" << s.x << ", legs " << path.size() - 1;
      for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(q.actual[i].point, expected[i].point);
        EXPECT_FLOAT_EQ(q.actual[i].distance, expected[i].distance);
      }
      touched += expected.size();
    }
  }
  EXPECT_GT(touched, 100u);
  // A path of one point has no leg to touch anything with.
  EXPECT_TRUE(map->GetTransparentPathColliderPoints(0, {{0, -10, 0}}).empty());
}

}  // namespace
