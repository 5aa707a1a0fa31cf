#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/BubbleKinds.h"
#include "board/BubbleType.h"
#include "board/ChainType.h"

using namespace Game;
using board_test::BoardFixture;

namespace {

constexpr float W = 0.625f;
constexpr float kPitch = 0.54126590f;

struct CellCase {
  int row, col;
  float x, y;
  std::vector<Vector2Int> neighbours;
};

class CellGeometry : public BoardFixture, public ::testing::WithParamInterface<CellCase> {};

TEST_P(CellGeometry, CentreAndNeighbours) {
  const CellCase& c = GetParam();
  eng::Vector3 p = map->GetBubblePosition(c.row, c.col);
  EXPECT_NEAR(p.x, c.x, 1e-4);
  EXPECT_NEAR(p.y, c.y, 1e-3);
  EXPECT_EQ(map->GetSurroundPoints({c.row, c.col}), c.neighbours);
}

// Container width 7.5: x of an even-row cell = (col + 0.5) * W - 3.75, odd rows W/2 further right.
INSTANTIATE_TEST_SUITE_P(
    Cells, CellGeometry,
    ::testing::Values(
        CellCase{0, 0, W / 2 - 3.75f, -W / 2, {{1, 0}, {0, 1}}},
        CellCase{1, 0, W - 3.75f, -W / 2 - kPitch, {{2, 0}, {2, 1}, {1, 1}, {0, 0}, {0, 1}}},
        CellCase{1, 10, W / 2 + 10.5f * W - 3.75f, -W / 2 - kPitch, {{2, 10}, {2, 11}, {1, 9}, {0, 10}, {0, 11}}},
        CellCase{2, 11, 11.5f * W - 3.75f, -W / 2 - 2 * kPitch, {{3, 10}, {2, 10}, {1, 10}}},
        CellCase{99, 5, W / 2 + 5.5f * W - 3.75f, -W / 2 - 99 * kPitch, {{99, 4}, {99, 6}, {98, 5}, {98, 6}}}));

TEST_F(BoardFixture, WallsPassThroughTheOutermostCentresOfAnEvenRow) {
  EXPECT_FLOAT_EQ(map->GetLeftBoundPosition(3).x, map->GetBubblePosition(0, 0).x);
  EXPECT_FLOAT_EQ(map->GetRightBoundPosition(3).x, map->GetBubblePosition(0, 11).x);
  EXPECT_FLOAT_EQ(map->GetBoundPositionY(3), map->GetBubblePosition(3, 4).y);
  EXPECT_NEAR(Bubble::Divider(), kPitch, 1e-6);
}

TEST_F(BoardFixture, InitBubblesBuildsTheGridCountsAndColours) {
  // Row 0: blue, dragon red, red, random; row 1: green, red again, unknown kind 23.
  Build({{1, 8, 3, 19, 0, 0, 0, 0, 0, 0, 0, 0}, {4, 3, 23}});
  EXPECT_EQ(map->GetLeftBubbleCount(), 6);
  EXPECT_EQ(map->m_levelAllColors, (std::vector<int>{1, 3, 4}));  // plain kinds only, first-seen order
  EXPECT_EQ(map->GetLeftDragonPubbleCount(), 1);
  EXPECT_EQ(map->GetCurrentMaxRow(), 1);
  EXPECT_EQ(TypeAt(1, 2), 0);
  Bubble* b = map->GetBubble({1, 1});
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->m_point, (Vector2Int{1, 1}));
  ASSERT_NE(b->transform(), nullptr);
  EXPECT_EQ(b->transform()->localPosition(), map->GetBubblePosition(1, 1));
  EXPECT_FLOAT_EQ(b->transform()->localScale().x, Bubble::NORMAL_SCALE);
  EXPECT_EQ(map->GetActiveBubbleCount(), 6);
  EXPECT_FALSE(map->HasBossBubble());

  eng::GameObject* node = b->gameObject();
  map->ReleaseAllBubbles();
  EXPECT_EQ(map->GetLeftBubbleCount(), 0);
  EXPECT_FALSE(node->activeSelf());  // back in its pool
}

TEST_F(BoardFixture, ABossIsSurroundedByItsSixBodies) {
  std::vector<std::vector<int>> rows(4, std::vector<int>(12, 0));
  rows[2][5] = BubbleType::BUBBLE_BOSS;
  rows[3][5] = 1;  // a value next to the boss: the body keeps the cell
  Build(rows);
  EXPECT_EQ(map->GetBossBubbleCount(), 1);
  for (Vector2Int p : map->GetSurroundPoints({2, 5})) EXPECT_EQ(TypeAt(p.x, p.y), BubbleType::BUBBLE_BOSSBODY);
  EXPECT_EQ(map->GetLeftBubbleCount(), 7);
}

TEST_F(BoardFixture, EmptyLayoutAndRecountOfTheLowestRow) {
  Build({});
  EXPECT_EQ(map->GetCurrentMaxRow(), -1);
  EXPECT_EQ(map->RecaculateMaxRow(), 0);
  EXPECT_EQ(map->GetCurrentMaxRow(), -1);

  Place({{0, 0, 1}, {4, 3, 2}});
  EXPECT_EQ(map->GetCurrentMaxRow(), 4);
  map->TakeBubble({4, 3});
  EXPECT_EQ(map->RecaculateMaxRow(), 0);
  EXPECT_EQ(map->GetCurrentMaxRow(), 0);
  map->PlaceBubble(factory.MakeBoundBubble(3), {1, 2});  // a shot landed one row lower
  EXPECT_EQ(map->RecaculateMaxRow(), 1);
}

TEST_F(BoardFixture, Level81GivesTwoRandomBubblesBlue) {
  std::vector<std::vector<int>> rows(14, std::vector<int>(12, 0));
  for (auto& r : rows) r[0] = 2;  // a hanging column
  rows[13][4] = rows[13][6] = BubbleType::BUBBLE_RANDOM;
  Build(rows, 81);
  EXPECT_EQ(map->GetBubble({13, 4})->m_color, 1);
  EXPECT_EQ(map->GetBubble({13, 6})->m_color, 1);
}

TEST_F(BoardFixture, RandomDownPointHangsBelowTheLowestBubblesOrAnswersNone) {
  std::vector<std::vector<int>> rows(21, std::vector<int>(12, 0));
  for (int r = 0; r <= 20; ++r) rows[r][3] = 1;
  Build(rows);
  map->m_random = [n = 0](int lo, int hi) mutable { return lo + (n++ % (hi - lo)); };
  for (int i = 0; i < 20; ++i) {
    auto p = map->GetRandomDownPoint();
    ASSERT_TRUE(p);
    EXPECT_EQ(*p, (Vector2Int{21, 3}));  // only column 3 has a bubble above a free cell
  }
  // The lowest row still names a row the last shot emptied: no cell qualifies, the search ends.
  for (int r = 14; r <= 20; ++r) map->TakeBubble({r, 3});
  EXPECT_FALSE(map->GetRandomDownPoint());
}

TEST_F(BoardFixture, ContainerPositionAndTopVisibleRow) {
  eng::GameObject* content = eng::GameObject::Create("Content");
  eng::GameObject* emit = eng::GameObject::Create("EmitPosition", &content->transform());
  emit->transform().SetLocalPosition({0, -5, 0});
  map->SetBubbleContent(&content->transform(), 20.0f, 1.0f);
  EXPECT_FLOAT_EQ(map->GetBubbleContainerPosition(0).y, 10.0f);  // half the content wins
  EXPECT_NEAR(map->GetBubbleContainerPosition(30).y, -5 + W / 2 + kPitch * 37, 1e-4);
  Place({{30, 0, 1}});
  // trunc((10 + 5 - 1 - 7 * pitch) / pitch) = trunc(18.87) = 18
  EXPECT_EQ(map->GetMinVisibleRow(), 12);
}

// A level's scene can go before the board that refers to it: what is gone reads as null
// and the board keeps aiming, dropping and unloading.
TEST_F(BoardFixture, SceneNodesDestroyedUnderTheBoardReadAsNull) {
  Place({{0, 0, 1}, {0, 1, 1}, {1, 1, 2 + ChainType::CHAIN_END_LEFT}, {2, 1, 3}});
  eng::Destroy(&map->GetDropContainer()->gameObject());
  for (const char* marker : {"EndPoint", "ColliderPoint", "PointSign"})
    eng::Destroy(&container->Find(marker)->gameObject());
  app.Step();
  EXPECT_EQ(map->GetDropContainer(), nullptr);
  EXPECT_FALSE(map->m_endPointSign || map->m_colliderPointSign || map->m_pointSign);

  map->OnCalculateFinalPoint({1, -50, 0});
  EXPECT_TRUE(map->CanHandle());
  map->EndCalculateFinalPoint();

  // Without its drop container a fall starts where the bubble hangs.
  Bubble* hanging = map->GetBubble({2, 1});
  auto drop = hanging->OnDrop(*map);
  board_test::ExecuteNextEvents({drop});
  board_test::PlayWaves({drop});
  ASSERT_EQ(falls.falling.size(), 1u);
  EXPECT_EQ(hanging->transform()->parent(), container);

  // The bubble root goes too (the level unloads first): the board still lets go of
  // everything and takes a new layout.
  eng::Destroy(root);
  app.Step();
  EXPECT_EQ(map->GetBubbleContainer(), nullptr);
  EXPECT_EQ(hanging->transform(), nullptr);
  Place({{0, 0, 1}, {1, 1, 2 + ChainType::CHAIN_END_LEFT}});
  EXPECT_EQ(TypeAt(0, 0), 1);
  EXPECT_NE(map->GetChain({1, 1}), nullptr);
  map->ReleaseAllBubbles();
  map->ReleaseAllChains();
  EXPECT_EQ(map->GetBubble({0, 0}), nullptr);
}

}  // namespace
