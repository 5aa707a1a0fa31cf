#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "BoardFixture.h"
#include "board/BubbleType.h"
#include "board/ChainType.h"
#include "support/PlainBoard.h"

using namespace Game;
using board_test::BoardFixture;

namespace {

using GroupsTest = BoardFixture;
using Cells = std::vector<Vector2Int>;

std::set<std::pair<int, int>> AsSet(const Cells& cells) {
  std::set<std::pair<int, int>> s;
  for (auto p : cells) s.insert({p.x, p.y});
  return s;
}

TEST_F(GroupsTest, RingsGrowFromTheLandedBubble) {
  Place({{0, 3, 1}, {0, 4, 1}, {0, 5, 1}, {1, 3, 2}});
  int count = 0;
  Cells points;
  auto rings = map->GetEqualBubblePointsWithLength({0, 5}, count, points);
  EXPECT_EQ(rings, (BubbleMap::Rings{{{0, 5}}, {{0, 4}}, {{0, 3}}}));
  EXPECT_EQ(count, 3);
  EXPECT_EQ(points, (Cells{{0, 5}, {0, 4}, {0, 3}}));

  rings = map->GetEqualBubblePointsWithLength({5, 5}, count, points);
  EXPECT_TRUE(rings.empty());
  EXPECT_EQ(count, 0);
}

struct ChainGroupCase {
  const char* name;
  int chainAtMiddle;
  int expectedCount;
};

class ChainGroups : public BoardFixture, public ::testing::WithParamInterface<ChainGroupCase> {};

// Three reds in a row; the middle one carries a chain: a link or an end blocks the walk,
// a lock joins.
TEST_P(ChainGroups, ChainsDecideWhoJoins) {
  Place({{0, 2, 3}, {0, 3, 3 + GetParam().chainAtMiddle}, {0, 4, 3}});
  int count = 0;
  Cells points;
  map->GetEqualBubblePointsWithLength({0, 2}, count, points);
  EXPECT_EQ(count, GetParam().expectedCount);
}

INSTANTIATE_TEST_SUITE_P(Chains, ChainGroups,
                         ::testing::Values(ChainGroupCase{"NoChain", 0, 3},
                                           ChainGroupCase{"Lock", ChainType::LOCK_LEFT_RIGHT_TWO, 3},
                                           ChainGroupCase{"Link", ChainType::CHAIN_MID_LEFT_RIGHT, 1},
                                           ChainGroupCase{"End", ChainType::CHAIN_END_LEFT, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GroupsTest, ColourZeroNeverGroups) {
  Place({{0, 0, BubbleType::BUBBLE_JIA_RED}, {0, 1, BubbleType::BUBBLE_JIA_RED}});
  int count = 0;
  Cells points;
  map->GetEqualBubblePointsWithLength({0, 0}, count, points);
  EXPECT_EQ(count, 1);
  EXPECT_TRUE(map->GetEqualBubblePointsWithLength({0, 0}, BubbleMap::ColorId{0}, points).empty());
}

TEST_F(GroupsTest, RainbowRingsStartAtTheNeighbours) {
  Place({{0, 3, 4}, {0, 4, 0}, {0, 5, 4}, {0, 6, 4}, {1, 3, 4}});
  Cells points;
  auto rings = map->GetEqualBubblePointsWithLength({0, 4}, BubbleMap::ColorId{4}, points);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(AsSet(rings[0]), AsSet({{1, 3}, {0, 3}, {0, 5}}));
  EXPECT_EQ(rings[1], (Cells{{0, 6}}));
  EXPECT_EQ(points.size(), 4u);
}

TEST_F(GroupsTest, WhatHangsAndWhatFalls) {
  const int CLOUD = BubbleType::BUBBLE_CLOUD;
  // Column 0: hangs from row 0 through a chained bubble (chains play no part in holding).
  // Columns 4-5: a cloud pair touching row 0 (clouds alone fall even at the top).
  // Column 8: a plain bubble hanging only from a cloud in row 3 stays.
  // Column 10: a lone bubble in row 5 falls.
  std::vector<std::vector<int>> rows(6, std::vector<int>(12, 0));
  rows[0][0] = 1;
  rows[1][0] = 2 + ChainType::CHAIN_MID_LEFT_RIGHT;
  rows[2][0] = 3;
  rows[0][4] = CLOUD;
  rows[0][5] = CLOUD;
  rows[3][8] = CLOUD;
  rows[4][8] = 5;
  rows[5][10] = 4;
  Build(rows);
  auto floating = map->CalculateSuspendBubbles();
  ASSERT_EQ(floating.size(), 1u);
  EXPECT_EQ(floating[0], (Cells{{0, 4}, {0, 5}, {5, 10}}));

  map->TakeBubble({0, 4});
  map->TakeBubble({0, 5});
  map->TakeBubble({5, 10});
  floating = map->CalculateSuspendBubbles();
  ASSERT_EQ(floating.size(), 1u);
  EXPECT_TRUE(floating[0].empty());
}

TEST_F(GroupsTest, ShakeRingsListEachBubbleOnceAndSkipChains) {
  std::vector<std::vector<int>> rows(5, std::vector<int>(12, 1));
  rows[2][6] = 1 + ChainType::CHAIN_END_LEFT;
  Build(rows);
  auto rings = map->GetSurroundPointsWithLength({2, 5}, 3);
  ASSERT_EQ(rings.size(), 3u);
  EXPECT_EQ(rings[0].size(), 5u);  // six neighbours but one under a chain
  std::set<std::pair<int, int>> seen;
  for (auto& ring : rings)
    for (auto p : ring) {
      EXPECT_TRUE(seen.insert({p.x, p.y}).second) << p.x << "," << p.y;
      EXPECT_FALSE(p == (Vector2Int{2, 5}));
      EXPECT_FALSE(p == (Vector2Int{2, 6}));
    }
  // Empty rings are still returned.
  Place({{0, 0, 1}});
  rings = map->GetSurroundPointsWithLength({0, 0}, 3);
  EXPECT_EQ(rings, (BubbleMap::Rings{{}, {}, {}}));
}

TEST_F(GroupsTest, CircleRingsIgnoreContentAndComeBackToTheCentre) {
  auto rings = map->GetSurroundPointsWithCircle({4, 4}, 2);
  ASSERT_EQ(rings.size(), 2u);
  EXPECT_EQ(rings[0].size(), 6u);
  EXPECT_NE(std::find(rings[1].begin(), rings[1].end(), Vector2Int{4, 4}), rings[1].end());
  EXPECT_EQ(rings[1].size(), 13u);  // the 12 cells two steps away and the centre
}

TEST_F(GroupsTest, ColoursForTheLauncher) {
  std::vector<std::vector<int>> rows(4, std::vector<int>(12, 0));
  rows[0] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  rows[1][0] = 8;  // red dragon
  rows[2][0] = 3;  // red
  rows[2][1] = 3;  // red: a pair that is open below
  rows[3][5] = 1;  // lone blue, open below: no group
  rows[3][6] = BubbleType::BUBBLE_STONE;
  Build(rows);
  EXPECT_EQ(map->GetAllBubbleColors(), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(map->GetVisibleBubbleColors(0), (std::vector<int>{1}));  // the lowest row only
  EXPECT_EQ(map->GetVisibleBubbleColors(1), (std::vector<int>{1, 3, 3}));
  // The red dragon joins the pair through its colour: three entries of red.
  EXPECT_EQ(map->GetCanClearBubbleColors(2), (std::vector<int>{3, 3, 3}));
}

// ---- independent check ----

TEST_F(GroupsTest, RandomBoardsAgreeWithAPlainBreadthFirstSearch) {
  std::mt19937 rng(2024);
  for (int trial = 0; trial < 300; ++trial) {
    map->ReleaseAllBubbles();
    int rowCount = 1 + static_cast<int>(rng() % 12);
    int colours = 2 + static_cast<int>(rng() % 4);
    std::vector<std::vector<int>> grid(rowCount, std::vector<int>(12, 0));
    for (int r = 0; r < rowCount; ++r)
      for (int c = 0; c < (r % 2 == 0 ? 12 : 11); ++c)
        if (rng() % 100 < 70) grid[r][c] = 1 + static_cast<int>(rng() % colours);
    Build(grid);
    std::vector<std::pair<int, int>> occupied;
    for (int r = 0; r < rowCount; ++r)
      for (int c = 0; c < 12; ++c)
        if (grid[r][c]) occupied.push_back({r, c});
    if (occupied.empty()) continue;
    auto [sr, sc] = occupied[rng() % occupied.size()];

    std::set<std::pair<int, int>> group = plain_board::Group(grid, {sr, sc});

    int count = 0;
    Cells points;
    const BubbleMap::Rings rings = map->GetEqualBubblePointsWithLength({sr, sc}, count, points);
    ASSERT_EQ(AsSet(points), group) << "trial " << trial;
    ASSERT_EQ(count, static_cast<int>(group.size()));

    // Ring k holds the group cells k steps from the start, each once; the border is every
    // neighbour of the group outside it, once.
    std::set<std::pair<int, int>> reached{{sr, sc}}, layer{{sr, sc}}, border;
    for (size_t k = 0; k < rings.size(); ++k) {
      ASSERT_EQ(rings[k].size(), AsSet(rings[k]).size()) << "trial " << trial;
      ASSERT_EQ(AsSet(rings[k]), layer) << "trial " << trial << " ring " << k;
      std::set<std::pair<int, int>> next;
      for (auto [r, c] : layer)
        for (auto n : plain_board::Neighbours(r, c))
          if (group.count(n) && !reached.count(n)) next.insert(n);
      reached.insert(next.begin(), next.end());
      layer = std::move(next);
    }
    EXPECT_TRUE(layer.empty()) << "trial " << trial;
    for (auto [r, c] : group)
      for (auto n : plain_board::Neighbours(r, c))
        if (!group.count(n)) border.insert(n);
    const Cells borderCells = BubbleMap::GetGroupBorderPoints(points);
    ASSERT_EQ(borderCells.size(), border.size()) << "trial " << trial;
    ASSERT_EQ(AsSet(borderCells), border) << "trial " << trial;

    if (group.size() >= 3) {
      std::vector<BubbleEventPtr> events;
      for (auto [r, c] : group) {
        events.push_back(map->GetBubble({r, c})->OnSameColor(*map));
        grid[r][c] = 0;
      }
    }
    std::set<std::pair<int, int>> falling = plain_board::Floating(grid);

    auto suspended = map->CalculateSuspendBubbles();
    ASSERT_EQ(suspended.size(), 1u);
    ASSERT_EQ(AsSet(suspended[0]), falling) << "trial " << trial;
  }
}

// Deep, winding boards with clouds: held is what shares a group with row 0 or with a cloud
// no lower than the lowest row, unless the group is clouds only; loose cells are listed
// down to the row under the lowest one.
TEST_F(GroupsTest, DeepBoardsWithCloudsAgreeWithAPlainGroupSearch) {
  const int CLOUD = BubbleType::BUBBLE_CLOUD;
  std::mt19937 rng(77);
  for (int trial = 0; trial < 120; ++trial) {
    const int rowCount = 20 + static_cast<int>(rng() % 81);
    const int fill = 45 + static_cast<int>(rng() % 25);
    const unsigned cloudOneIn = trial % 4 == 0 ? 60 : 12;  // rare clouds leave row 0 without any
    std::vector<std::vector<int>> grid(rowCount, std::vector<int>(12, 0));
    for (int r = 0; r < rowCount; ++r)
      for (int c = 0; c < (r % 2 == 0 ? 12 : 11); ++c)
        if (static_cast<int>(rng() % 100) < fill)
          grid[r][c] = rng() % cloudOneIn == 0 ? CLOUD : 1 + static_cast<int>(rng() % 5);
    Build(grid);
    const int maxRow = trial % 3 == 0 ? static_cast<int>(rng() % rowCount) : rowCount - 1;
    map->m_currentMaxRow = maxRow;

    std::set<std::pair<int, int>> loose;
    std::set<std::pair<int, int>> seen;
    for (int r = 0; r < rowCount; ++r)
      for (int c = 0; c < 12; ++c) {
        if (!grid[r][c] || seen.count({r, c})) continue;
        std::vector<std::pair<int, int>> group{{r, c}};
        seen.insert({r, c});
        bool anchored = false, allClouds = true;
        for (size_t i = 0; i < group.size(); ++i) {
          auto [gr, gc] = group[i];
          const bool cloud = grid[gr][gc] == CLOUD;
          anchored = anchored || gr == 0 || (cloud && gr <= maxRow);
          allClouds = allClouds && cloud;
          for (auto n : plain_board::Neighbours(gr, gc))
            if (n.first < rowCount && grid[n.first][n.second] && seen.insert(n).second) group.push_back(n);
        }
        if (anchored && !allClouds) continue;
        for (auto cell : group)
          if (cell.first <= std::min(maxRow + 1, BubbleMap::RowCount - 1)) loose.insert(cell);
      }

    auto suspended = map->CalculateSuspendBubbles();
    ASSERT_EQ(suspended.size(), 1u);
    ASSERT_TRUE(std::is_sorted(suspended[0].begin(), suspended[0].end(),
                               [](Vector2Int a, Vector2Int b) { return a.x != b.x ? a.x < b.x : a.y < b.y; }))
        << "trial " << trial;
    ASSERT_EQ(AsSet(suspended[0]), loose) << "trial " << trial;
  }
}

}  // namespace
