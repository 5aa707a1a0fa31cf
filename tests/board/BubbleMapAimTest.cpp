#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "BoardFixture.h"
#include "board/BubbleType.h"
#include "board/DotPolyLine.h"

using namespace Game;
using board_test::BoardFixture;
using board_test::LogCapture;

namespace {

void ExpectNear(eng::Vector3 a, eng::Vector3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
}

using AimTest = BoardFixture;

// Worked by hand: width 7.5, emit (0, -60), touch (1, -50), so k = 10. The slope to the
// top-right centre (3.4375, -0.3125) is 59.6875 / 3.4375 = 17.36 > 10: a wall case. The
// right wall x = 3.4375 is met at y = -60 + 34.375 = -25.625, far below row 1: a bounce
// without a search. The second segment (k = -10) reaches the top: no hit, the first column
// from 11 down within W/2 of the line is 7 (centre x 0.9375, the line crosses y = -0.3125 at
// x = 0.90625); the path ends at the foot of that centre.
TEST_F(AimTest, WallReboundOnAnEmptyBoardWorkedByHand) {
  Build({});
  map->OnCalculateFinalPoint({1, -50, 0});
  ASSERT_TRUE(map->CanHandle());
  EXPECT_EQ(map->m_finalPoint, (Vector2Int{0, 7}));
  EXPECT_FALSE(map->IsBottomExit());
  ExpectNear(map->m_finalPosition, {0.9375f, -0.3125f});
  const auto& path = *map->m_linePositions;
  ASSERT_EQ(path.size(), 3u);
  ExpectNear(path[0], {0, -60});
  ExpectNear(path[1], {3.4375f, -25.625f});
  ExpectNear(path[2], {0.90656f, -0.31559f});
  EXPECT_EQ(map->m_touchCount, 2);
  ASSERT_EQ(launcher.rotations.size(), 1u);
  EXPECT_NEAR(launcher.rotations[0], -5.7106f, 1e-3);
  EXPECT_TRUE(map->m_dotLine->isShow());

  auto move = map->GetMovePathPositions();
  ASSERT_EQ(move.size(), 4u);
  ExpectNear(move[3], {0.9375f, -0.3125f});
  EXPECT_FALSE(map->CanHandle());                     // the path is taken
  EXPECT_EQ(map->GetMovePathPositions().size(), 1u);  // the landing position alone
}

struct TouchCase {
  const char* name;
  eng::Vector3 touch;
  bool shown;
};

class AimTouches : public BoardFixture, public ::testing::WithParamInterface<TouchCase> {};

TEST_P(AimTouches, SlopeLimitsDecideWhetherAnAimShows) {
  Build({});
  map->OnCalculateFinalPoint(GetParam().touch);
  // A shown aim turns the launcher's particle (a slope of 0.2 then needs too many bounces
  // to keep a path, which the segment cap test covers).
  EXPECT_EQ(launcher.rotations.size(), GetParam().shown ? 1u : 0u);
  if (!GetParam().shown) {
    EXPECT_FALSE(map->CanHandle());
  }
}

INSTANTIATE_TEST_SUITE_P(Touches, AimTouches,
                         ::testing::Values(TouchCase{"SlopeJustUnderTheLimit", {5, -59.05f, 0}, false},
                                           TouchCase{"SlopeAtTheLimit", {5, -59, 0}, true},
                                           TouchCase{"SteepLeft", {-1, -57, 0}, true},
                                           TouchCase{"BelowTheEmitPoint", {1, -61, 0}, false},
                                           TouchCase{"StraightUp", {0, -50, 0}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AimTest, StraightUpIsNudgedRightAndLandsInTheTopRow) {
  Build({});
  map->OnCalculateFinalPoint({0, -50, 0});
  EXPECT_EQ(map->m_finalPoint, (Vector2Int{0, 6}));
  EXPECT_EQ(map->m_touchCount, 1);
}

TEST_F(AimTest, ARejectedOrUnchangedTouchKeepsTheLastPath) {
  Build({});
  map->OnCalculateFinalPoint({1, -50, 0});
  auto stored = *map->m_linePositions;
  map->OnCalculateFinalPoint({1, -70, 0});  // below the emit point
  EXPECT_TRUE(map->CanHandle());
  EXPECT_EQ(*map->m_linePositions, stored);
  EXPECT_FALSE(map->m_dotLine->isShow());

  LogCapture log;
  // The second point lies on the same aim line: far less than 0.015 degrees away.
  map->OnCalculateFinalPoint({2, -40.00001f, 0});
  EXPECT_EQ(log.Count("修正"), 1);
  EXPECT_EQ(launcher.rotations.size(), 1u);
}

TEST_F(AimTest, MoreThanTwentySegmentsDropsTheAim) {
  Build({});
  LogCapture log;
  // Slope 0.25 rises 1.72 per crossing of the board: 35 segments to the top.
  map->OnCalculateFinalPoint({4, -59, 0});
  EXPECT_EQ(log.Count("循环次数太多了"), 1);
  EXPECT_FALSE(map->CanHandle());
  // A later valid aim is then stored; a dropped one keeps it.
  map->OnCalculateFinalPoint({1, -50, 0});
  auto stored = *map->m_linePositions;
  map->OnCalculateFinalPoint({-4, -59, 0});
  EXPECT_EQ(log.Count("循环次数太多了"), 2);
  EXPECT_EQ(*map->m_linePositions, stored);
  EXPECT_EQ(map->m_finalPoint, (Vector2Int{0, 7}));
}

TEST_F(AimTest, AHitBubbleIsMarkedAndTheShotLandsNextToIt) {
  // A wall of blue bubbles on row 3, columns 4 to 11.
  std::vector<std::vector<int>> rows(4, std::vector<int>(12, 0));
  for (int c = 0; c < 12; ++c) rows[0][c] = 2;
  for (int c = 4; c < 12; ++c) rows[3][c] = 1;
  rows[1][5] = rows[2][5] = 3;  // hang the wall
  Build(rows);
  map->OnCalculateFinalPoint({1, -50, 0});  // toward the right
  ASSERT_TRUE(map->CanHandle());
  Vector2Int L = map->m_finalPoint;
  EXPECT_EQ(map->GetBubble(L), nullptr);
  EXPECT_EQ(L.x, 4);  // just under the wall
  eng::Vector3 marker = map->m_colliderPointSign->localPosition();
  bool besideAHit = false;
  for (Vector2Int n : map->GetSurroundPoints(L)) besideAHit |= map->GetBubble(n) && map->GetBubblePosition(n) == marker;
  EXPECT_TRUE(besideAHit);
}

TEST_F(AimTest, TransparentBubblesArePassableOnlyInTheRecomputation) {
  std::vector<std::vector<int>> rows(4, std::vector<int>(12, 0));
  for (int c = 0; c < 12; ++c) rows[0][c] = 2;
  for (int c = 4; c < 12; ++c) rows[3][c] = BubbleType::BUBBLE_TRANSPARENT;
  rows[1][5] = rows[2][5] = 3;
  Build(rows);
  map->OnCalculateFinalPoint({1, -50, 0});
  EXPECT_EQ(map->m_finalPoint.x, 4);
  map->OnCalculateBubbleFinalPointWithTransparent();
  EXPECT_FALSE(map->m_calculateTransparent);
  EXPECT_LT(map->m_finalPoint.x, 4);  // passed the transparent row
  EXPECT_FALSE(map->m_dotLine->isShow());
  EXPECT_GE(launcher.hides, 1);
}

TEST_F(AimTest, FireModeEndsOnTheTopVisibleLineWithoutALandingCell) {
  Place({{0, 0, 1}, {0, 1, 1}, {1, 0, 2}});
  map->m_finalPoint = {42, 3};
  map->m_isCurrentBubbleFire = true;
  map->OnCalculateFinalPoint({0.2f, -50, 0});
  ASSERT_TRUE(map->CanHandle());
  EXPECT_EQ(map->m_finalPoint, (Vector2Int{42, 3}));
  EXPECT_NEAR(map->m_finalPosition.y, map->GetBoundPositionY(map->GetMinVisibleRow()), 1e-4);
}

// A path sent downward (as a mirror does) that reaches the bottom line between the walls
// leaves the board: a flag, never a cell of the grid.
TEST_F(AimTest, ADownwardPathLeavesThroughTheBottomOrLandsOnABubble) {
  Place({{0, 0, 1}, {5, 2, 3}});
  map->SetDropBottomY(-20);
  map->m_finalPoint = {3, 3};
  std::vector<eng::Vector3> list{{0, -60, 0}};
  map->m_touchCount = 1;
  map->OnTouchCalculate(false, {1, -2, 0}, {2, -12, 0}, -10, list);
  ASSERT_TRUE(map->CanHandle());
  EXPECT_TRUE(map->IsBottomExit());
  EXPECT_EQ(map->m_finalPoint, (Vector2Int{3, 3}));
  const float yb = -20 + 0.3125f;
  ExpectNear(map->m_finalPosition, {1 + (yb + 2) / -10.0f, yb});
  EXPECT_EQ(map->m_linePositions->size(), 3u);
  ExpectNear(map->m_pointSign->localPosition(), {map->GetRightBoundPosition(0).x, yb});

  // Flatter, it meets the right wall first, bounces and then leaves.
  std::vector<eng::Vector3> bounced{{0, -60, 0}};
  map->OnTouchCalculate(false, {1, -2, 0}, {2, -7, 0}, -5, bounced);
  ASSERT_EQ(map->m_linePositions->size(), 4u);
  EXPECT_NEAR((*map->m_linePositions)[2].x, map->GetRightBoundPosition(0).x, 1e-5);
  EXPECT_TRUE(map->IsBottomExit());

  // Straight down onto the bubble at (5, 2): it lands above it, and the flag is cleared.
  eng::Vector3 top = map->GetBubblePosition(5, 2) + eng::Vector3{0.01f, 3, 0};
  std::vector<eng::Vector3> again{{0, -60, 0}};
  map->OnTouchCalculate(false, top, top + eng::Vector3{-0.001f, -1, 0}, 1000, again);
  EXPECT_FALSE(map->IsBottomExit());
  EXPECT_EQ(map->GetBubble(map->m_finalPoint), nullptr);
  EXPECT_LT(map->m_finalPoint.x, 5);
}

// Wherever the player aims on whatever board, the landing cell is on the board, free, and
// touches a bubble or the top row; geometry uses rest positions, so moved nodes change nothing.
TEST_F(AimTest, TheLandingCellIsNeverOccupied) {
  std::mt19937 rng(7);
  for (int trial = 0; trial < 150; ++trial) {
    map->ReleaseAllBubbles();
    int rowsCount = 2 + static_cast<int>(rng() % 14);
    std::vector<std::vector<int>> rows(rowsCount, std::vector<int>(12, 0));
    for (int r = 0; r < rowsCount; ++r)
      for (int c = 0; c < 12; ++c)
        if (rng() % 100 < 60 && !(r % 2 == 1 && c == 11)) rows[r][c] = 1 + static_cast<int>(rng() % 5);
    Build(rows);
    for (auto& row : map->m_bubbles)
      for (auto& b : row)
        if (b && b->transform()) b->transform()->SetLocalPosition({100, 100, 0});  // animated away
    std::uniform_real_distribution<float> dx(-6, 6), dy(0.5f, 40);
    map->ClearMovePathPositions();
    map->OnCalculateFinalPoint({dx(rng), -60 + dy(rng), 0});
    if (!map->CanHandle()) continue;
    Vector2Int L = map->m_finalPoint;
    ASSERT_TRUE(BubbleMap::IsOnBoard(L.x, L.y)) << trial;
    ASSERT_EQ(map->GetBubble(L), nullptr) << trial << " at " << L.x << "," << L.y;
    bool touches = L.x == 0;
    for (Vector2Int n : map->GetSurroundPoints(L)) touches |= map->GetBubble(n) != nullptr;
    EXPECT_TRUE(touches) << trial;
  }
}

}  // namespace
