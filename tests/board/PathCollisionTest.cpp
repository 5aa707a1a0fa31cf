// The path collision queries: which cells a flying bubble touches along a fixed path,
// and how far along the path it gets there.
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BubbleType.h"
#include "board/ChainType.h"

using namespace Game;
using board_test::BoardFixture;
using board_test::LogCapture;

namespace {

using V3 = eng::Vector3;
using PathTest = BoardFixture;

struct LineCase {
  const char* name;
  float width;
  V3 position;
  bool collides;
  float distance;
};

class CollideLine : public ::testing::TestWithParam<LineCase> {};

// The segment runs from (0, 0) straight up to (0, 10); W = 0.625.
TEST_P(CollideLine, TouchesWhereTheFlyingBubbleFirstMeetsTheCell) {
  const LineCase& c = GetParam();
  float d = -1;
  EXPECT_EQ(BubbleMap::IsPositionCollideLine(c.width, {0, 0, 0}, {0, 10, 0}, c.position, d), c.collides);
  EXPECT_NEAR(d, c.distance, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Cases, CollideLine,
                         ::testing::Values(LineCase{"ExactlyTheWidthAwayIsNoHit", 0.375f, {0.375f, 5, 0}, false, 0},
                                           LineCase{"BesideTheSegment", 0.375f, {0.3f, 5, 0}, true, 5 - 0.548293f},
                                           LineCase{"NearTheStart", 0.375f, {0.2f, 0.3f, 0}, true, 0},
                                           LineCase{"JustBehindTheStart", 0.375f, {0, -0.5f, 0}, true, 0},
                                           LineCase{"TooFarBehindTheStart", 0.375f, {0, -0.7f, 0}, false, 0},
                                           LineCase{"JustBeyondTheEnd", 0.375f, {0, 10.5f, 0}, true, 9.875f},
                                           LineCase{
                                               "FullWidthHalfACellAway", 0.625f, {0.3125f, 5, 0}, true, 5 - 0.541266f},
                                           LineCase{"FullWidthTwoCellsAway", 0.625f, {1.25f, 5, 0}, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CollidePathTest, DistancesAddUpAlongABouncedPath) {
  const std::vector<V3> path{{0, 0, 0}, {0, 10, 0}, {5, 10, 0}};
  float d = -1;
  ASSERT_TRUE(BubbleMap::IsPositionCollidePath(0.375f, path, {3, 10.3f, 0}, d));
  EXPECT_NEAR(d, 10 + 3 - 0.548293f, 1e-4);
  EXPECT_FLOAT_EQ(BubbleMap::GetPathLength(path), 15);
  EXPECT_FALSE(BubbleMap::IsPositionCollidePath(0.375f, {{0, 0, 0}}, {0, 0, 0}, d));
  LogCapture log;
  EXPECT_FALSE(BubbleMap::IsPositionCollidePath(0.375f, {}, {0, 0, 0}, d));
  EXPECT_EQ(log.Count("at least one point"), 1);
  // The plain line geometry.
  EXPECT_EQ(BubbleMap::GetPedalPosition({3, 4, 0}, {0, 0, 0}, {10, 0, 0}), (V3{3, 0, 0}));
  EXPECT_FLOAT_EQ(BubbleMap::GetDistance({3, 4, 0}, {0, 0, 0}, {10, 0, 0}), 4);
  EXPECT_EQ(*BubbleMap::GetIntersection({0, 0, 0}, {1, 1, 0}, {0, 2, 0}, {2, 0, 0}), (V3{1, 1, 0}));
  EXPECT_FALSE(BubbleMap::GetIntersection({0, 0, 0}, {1, 1, 0}, {0, 1, 0}, {1, 2, 0}));
}

TEST_F(PathTest, FireQueryListsTheVisibleCellsWithinACellWidthAtRest) {
  eng::GameObject* content = eng::GameObject::Create("Content");
  map->SetBubbleContent(&content->transform(), 40);  // about 29 rows in view
  // Column 5 of row 2 lies on the path; row 2 columns 3 and 7 are two cells off it.
  Place({{2, 3, 1}, {2, 5, 2}, {2, 7, 3}, {3, 5, 4}, {0, 0, 5}});
  const V3 c = map->GetBubblePosition(2, 5);
  // Row 3, column 5 lies half a cell to the right of the path.
  const std::vector<V3> path{{c.x, -60, 0}, {c.x, c.y, 0}};
  // A wobbling bubble is still found at its cell.
  map->GetBubble({2, 5})->transform()->SetLocalPosition({30, 30, 0});
  auto hits = map->GetFirePathColliderPoints(path);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].point, (Vector2Int{3, 5}));  // bottom row first
  EXPECT_EQ(hits[1].point, (Vector2Int{2, 5}));
  EXPECT_LT(hits[0].distance, hits[1].distance);
  EXPECT_EQ(hits[1].bubbleEvent, nullptr);

  // With the lowest row far down, rows above the view are not listed.
  Place({{2, 5, 2}, {40, 0, 1}});
  EXPECT_EQ(map->GetMinVisibleRow(), 11);
  EXPECT_TRUE(map->GetFirePathColliderPoints(path).empty());
}

TEST_F(PathTest, TheBurnQueryCoversEveryRowThePathReaches) {
  // Up past a transparent bubble in row 6, sent down by a mirror at row 4, landing by row 9.
  Place({{4, 5, BubbleType::BUBBLE_REBOUND_H}, {6, 5, BubbleType::BUBBLE_TRANSPARENT}, {9, 8, 1}});
  const V3 m = map->GetBubblePosition(4, 5), low = map->GetBubblePosition(9, 8);
  const std::vector<V3> path{{m.x, -60, 0}, {m.x, m.y - 0.625f, 0}, {low.x, low.y - 0.5f, 0}};
  const int landingRow = 10;
  EXPECT_TRUE(map->GetTransparentPathColliderPoints(landingRow, path).empty());
  const int top = map->GetPathTopRow(path);
  EXPECT_LE(top, 4);
  auto hits = map->GetTransparentPathColliderPoints(top, path);
  // Every kind is listed, bottom row first: the bubble the shot lands by and the
  // transparent bubble; the mirror is only met at its face, a width from its centre.
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].point, (Vector2Int{9, 8}));
  EXPECT_EQ(hits[1].point, (Vector2Int{6, 5}));
  EXPECT_GT(hits[0].distance, hits[1].distance);
}

struct PassCase {
  const char* name;
  int chain;
  bool passes;
};

class TransparentPass : public BoardFixture, public ::testing::WithParamInterface<PassCase> {};

TEST_P(TransparentPass, AShotFliesOnlyThroughTransparentBubblesItCanBurn) {
  Place({{3, 5, BubbleType::BUBBLE_TRANSPARENT + GetParam().chain}});
  const V3 c = map->GetBubblePosition(3, 5);
  map->OnCalculateFinalPoint({c.x + 0.01f, c.y, 0});
  map->OnCalculateBubbleFinalPointWithTransparent();
  ASSERT_TRUE(map->CanHandle());
  // Through it to the top row, or stopped below it.
  EXPECT_EQ(map->m_finalPoint.x, GetParam().passes ? 0 : 4);
}

INSTANTIATE_TEST_SUITE_P(Chains, TransparentPass,
                         ::testing::Values(PassCase{"Free", 0, true},
                                           PassCase{"UnderALock", ChainType::LOCK_LEFT_ONE, true},
                                           PassCase{"UnderALink", ChainType::CHAIN_MID_LEFT_RIGHT, false},
                                           PassCase{"UnderAnEnd", ChainType::CHAIN_END_LEFT, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
