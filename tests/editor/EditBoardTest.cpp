/*
 * These tests drive an edit board through clicks, painting, loading and saving, and read the
 * result back as cell kinds, where 0 stands for an empty cell. Tests that change the grid build
 * their own fixture, and the boss and save tables build one per case, so counts and last rows
 * start from an empty board. Loading and saving are mirror images: a boss is written as its centre
 * cell alone, and its bodies are put back on load.
 */
#include <gtest/gtest.h>

#include <optional>

#include "EditorFixture.h"
#include "board/RandomBubble.h"

using namespace Game;
using editor_test::EditorFixture;

namespace {

constexpr float EW = Bubble::EditWidth;

TEST(EditBoardTest, ClicksMapToCellsByFloorAndOutsideTheGridToNone) {
  EditorFixture f;
  // The origin is the middle of the container's top edge, so x runs from -375 to 375 and y falls
  // going down. ED is the step between rows: y = -ED - 1 lies just inside row 1.
  const float ED = Bubble::EditDivider();
  struct Case {
    float x, y;
    // The cell's x is its row and its y is its column, the other way round from the click's
    // coordinates.
    std::optional<Vector2Int> cell;
  };
  const Case cases[] = {
      {-375 + EW / 2, -EW / 2, Vector2Int{0, 0}},
      {375 - 1, -1, Vector2Int{0, 11}},
      {-375 + EW, -ED - 1, Vector2Int{1, 0}},  // odd rows start half a cell in
      {-375 + 1, -ED - 1, std::nullopt},       // left of the shifted row, not column 0
      {375 - 1, -ED - 1, std::nullopt},        // column 11 of an odd row
      {0, 5, std::nullopt},                    // just above the top row, not row 0
      {-376, -10, std::nullopt},
      {0, -ED * 100 - 1, std::nullopt},  // row 100
  };
  for (const Case& c : cases) {
    std::optional<Vector2Int> got = f.board->CellAt({c.x, c.y});
    // This must be an ASSERT: once both sides agree, a value in got proves that c.cell can be
    // dereferenced too.
    ASSERT_EQ(got.has_value(), c.cell.has_value()) << c.x << "," << c.y;
    if (got) {
      EXPECT_EQ(got->x, c.cell->x) << c.x << "," << c.y;
      EXPECT_EQ(got->y, c.cell->y) << c.x << "," << c.y;
    }
  }
  // Every cell centre maps back to its cell.
  for (int r : {0, 1, 50, 99})
    for (int c : {0, 5, r % 2 ? 10 : 11}) {
      // Rows 0 and 99 are the ends of the grid. An odd row holds 11 cells, so its last column is
      // 10, while an even row goes on to 11.
      eng::Vector3 p = f.board->CellCentre(r, c);
      std::optional<Vector2Int> got = f.board->CellAt({p.x, p.y});
      ASSERT_TRUE(got);
      EXPECT_EQ(got->x, r);
      EXPECT_EQ(got->y, c);
    }
}

TEST(EditBoardTest, ABossNeedsSixFreeCellsOnTheBoard) {
  struct Case {
    int row, col;
    bool placed;
  };
  // Row 1 is refused even though rows 0 and 2 both exist. Columns 0, 11 and, in an odd row, 10
  // leave no cell on one side, and row 99 has no row beneath it. (98, 5), (2, 1) and (3, 9) are
  // the closest accepted places to those edges.
  const Case cases[] = {{1, 5, false},  {2, 0, false}, {2, 11, false}, {3, 10, false}, {3, 0, false},
                        {99, 5, false}, {98, 5, true}, {2, 1, true},   {3, 9, true}};
  for (const Case& c : cases) {
    // The bodies are counted over the whole grid, so on a shared board the six from (98, 5) would
    // be added to those of (2, 1).
    EditorFixture f;
    f.board->PlaceBubble(c.row, c.col, EditBoard::kBoss);
    EXPECT_EQ(f.Kind(c.row, c.col), c.placed ? EditBoard::kBoss : 0) << c.row << "," << c.col;
    int bodies = 0;
    // Scanning every cell also catches bodies left behind by a refused boss, which looking only at
    // the centre would miss.
    for (int r = 0; r < EditBoard::RowCount; ++r)
      for (int col = 0; col < EditBoard::ColCount; ++col) bodies += f.Kind(r, col) == EditBoard::kBossBody;
    EXPECT_EQ(bodies, c.placed ? 6 : 0) << c.row << "," << c.col;
  }
}

TEST(EditBoardTest, ARefusedBossStillClearsTheCellAndABodyTakesTheWholeBoss) {
  EditorFixture f;
  f.Fill({{1, 4}, {3, 3}});
  f.board->PlaceBubble(1, 4, EditBoard::kBoss);  // row 1: refused, the old bubble goes
  EXPECT_EQ(f.Kind(1, 4), 0);
  // Row 2 is even, so its lower neighbours are shifted left: (2, 3) touches (3, 2) and (3, 3).
  f.board->PlaceBubble(2, 3, EditBoard::kBoss);  // (3, 3) is a neighbour and holds a bubble
  EXPECT_EQ(f.Kind(2, 3), 0);

  f.board->PlaceBubble(5, 5, EditBoard::kBoss);
  ASSERT_EQ(f.Kind(5, 5), EditBoard::kBoss);
  f.board->PlaceBubble(4, 5, 2);  // bodies and bosses are not painted over
  EXPECT_EQ(f.Kind(4, 5), EditBoard::kBossBody);
  // (6, 5) is a body below the centre (5, 5). Deleting it has to remove the centre and the other
  // five bodies as well.
  f.board->DeleteBubble(6, 5);
  // The boss covered rows 4 to 6, so a last used row of 3 shows that nothing of it is left, while
  // the separate bubble at (3, 3) stays.
  EXPECT_EQ(f.board->LastUsedRow(), 3);
  EXPECT_EQ(f.Kind(3, 3), 1);
}

TEST(EditBoardTest, AnEmptyGridHasOneMarkerRowAndTheBaseHeight) {
  EditorFixture f;
  f.board->Load(LevelConfig{});
  // -1 means that no row is used. Markers cover the used rows and one more, so an empty board
  // still shows the 12 of row 0.
  EXPECT_EQ(f.board->LastUsedRow(), -1);
  EXPECT_EQ(f.board->markerCount(), 12);
  // 400 is the height the fixture gave the container. The rest is half a cell width less one row
  // step.
  EXPECT_FLOAT_EQ(f.container->sizeDelta().y, 400 + EW / 2 - Bubble::EditDivider());
  f.board->PlaceBubble(1, 3, 1);
  f.board->RefreshMarkers();
  // With row 1 in use, markers cover rows 0, 1 and 2: 12 + 11 + 12 = 35.
  EXPECT_EQ(f.board->markerCount(), 12 + 11 + 12);
  f.board->DeleteBubble(1, 3);
  f.board->RefreshMarkers();
  EXPECT_EQ(f.board->markerCount(), 12);
}

TEST(EditBoardTest, RowsAreAddedBelowTheLastAndDeletedFromTheBottom) {
  EditorFixture f;
  // The call returns true although it adds nothing, so the return value does not tell whether rows
  // were filled.
  EXPECT_TRUE(f.board->AddRows(10, EditBoard::kBoss));  // the boss fills no rows
  EXPECT_EQ(f.board->LastUsedRow(), -1);
  EXPECT_TRUE(f.board->AddRows(5, 3));
  EXPECT_EQ(f.board->LastUsedRow(), 4);
  // Row 1 is odd: column 10 is its last cell, and column 11 stays empty.
  EXPECT_EQ(f.Kind(1, 10), 3);
  EXPECT_EQ(f.Kind(1, 11), 0);
  f.Fill({{0, 0}}, 2);  // replaces the bubble there
  EXPECT_EQ(f.Kind(0, 0), 2);
  f.board->DeleteTenRows();  // rows 4 to 0 and nothing else
  EXPECT_EQ(f.board->LastUsedRow(), -1);
  // Eleven calls ask for 110 rows. The tenth reaches row 99, and the eleventh still returns true
  // with no room left.
  for (int i = 0; i < 11; ++i) EXPECT_TRUE(f.board->AddRows(10, 1));
  EXPECT_EQ(f.board->LastUsedRow(), 99);  // never past the last row
}

TEST(EditBoardTest, LoadingPutsBossBodiesBackAndGivesRandomBubblesColourThree) {
  EditorFixture f;
  LevelConfig config;
  // 27 is the boss and 19 the random bubble. Row 2 gets a 19 beside the boss, which is set back to
  // 0 below so that the cell is free for a body.
  config.bubbleInfos = {std::vector<int>(12, 0), std::vector<int>(12, 0), {0, 0, 0, 27, 19, 0, 0, 0, 0, 0, 0, 0}};
  config.chainInfos = {std::vector<int>(12, 0), std::vector<int>(12, 0), {0, 0, 0, 0, 1300, 0, 0, 0, 0, 0, 0, 0}};
  config.bubbleInfos[2][4] = 0;  // the boss's right neighbour is a body in the file
  config.bubbleInfos[0][6] = 19;
  f.board->Load(config);
  EXPECT_EQ(f.Kind(2, 3), EditBoard::kBoss);
  EXPECT_EQ(f.Kind(2, 4), EditBoard::kBossBody);
  // The chain at (2, 4) survives loading although its cell is 0 in the data and becomes a boss
  // body.
  EXPECT_EQ(f.ChainKind(2, 4), 1300);
  auto* random = dynamic_cast<RandomBubble*>(f.board->GetBubble(0, 6));
  ASSERT_NE(random, nullptr);
  EXPECT_EQ(random->GetColor(), 3);
  // The data ends at row 2, but the boss centred there has bodies in row 3, and those count as
  // used.
  EXPECT_EQ(f.board->LastUsedRow(), 3);
}

// The defaults pass the shot and star checks, so a case changes only the value it is about. The
// pass type is 0 for saving dragons, 1 for clearing all and 2 for killing the boss. The bubbles
// and chains are not set here, because Collect takes them from the board.
LevelConfig Record(int pass, int shots = 20, int s1 = 100, int s2 = 200, int s3 = 300) {
  LevelConfig r;
  r.level = 5;
  r.passType = pass;
  r.fireBubbleCount = shots;
  r.scoreLevel1 = s1;
  r.scoreLevel2 = s2;
  r.scoreLevel3 = s3;
  return r;
}

TEST(EditBoardTest, SaveRefusesWhatItWouldLoseOrCorrupt) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each works only on
    // the fixture it is handed.
    void (*setUp)(EditorFixture&);
    LevelConfig record;
    const char* refusal;
  };
  const Case cases[] = {
      {"dragon in clear-all",
       [](EditorFixture& f) {
         f.Fill({{0, 0}}, 6);
       },
       Record(1), "editor_save_clear_dragon"},
      {"dragon before boss in clear-all",
       [](EditorFixture& f) {
         // With both a dragon and a boss on the board, the dragon's refusal is the one reported.
         f.Fill({{0, 0}}, 7);
         f.board->PlaceBubble(4, 4, EditBoard::kBoss);
       },
       Record(1), "editor_save_clear_dragon"},
      {"boss with dragons in save-dragons",
       [](EditorFixture& f) {
         f.board->PlaceBubble(2, 4, EditBoard::kBoss);
         f.Fill({{5, 0}}, 8);
       },
       Record(0), "editor_save_dragon_boss"},
      {"dragon in kill-boss",
       [](EditorFixture& f) {
         f.Fill({{0, 0}}, 9);
       },
       Record(2), "editor_save_boss_dragon"},
      {"no dragon",
       [](EditorFixture& f) {
         f.Fill({{0, 0}});
       },
       Record(0), "editor_save_need_dragon"},
      {"no boss",
       [](EditorFixture& f) {
         f.Fill({{0, 0}});
       },
       Record(2), "editor_save_need_boss"},
      {"no shots",
       [](EditorFixture& f) {
         f.Fill({{0, 0}});
       },
       Record(1, 0), "editor_save_need_shots"},
      {"negative shots",
       [](EditorFixture& f) {
         f.Fill({{0, 0}});
       },
       Record(1, -3), "editor_save_need_shots"},
      {"stars not rising",
       [](EditorFixture& f) {
         // The second step, 200 to 400, does rise; the first, 300 to 200, is enough for a refusal.
         f.Fill({{0, 0}});
       },
       Record(1, 20, 300, 200, 400), "editor_save_stars"},
      {"stars equal",
       [](EditorFixture& f) {
         f.Fill({{0, 0}});
       },
       Record(1, 20, 100, 100, 400), "editor_save_stars"},
      {"one star at zero",
       [](EditorFixture& f) {
         // 0, 200, 400 rises strictly, so this shows that the first star also has to be above
         // zero.
         f.Fill({{0, 0}});
       },
       Record(1, 20, 0, 200, 400), "editor_save_stars"},
      {"chain on an empty cell",
       [](EditorFixture& f) {
         f.Fill({{0, 0}, {1, 1}});
         // Row 0 is in use, so this chain lies within the saved rows but over an empty cell.
         f.board->PutChain(0, 3, 2100);
       },
       Record(1), "editor_save_chain_empty"},
      {"chain on a boss body",
       [](EditorFixture& f) {
         f.board->PlaceBubble(2, 4, EditBoard::kBoss);
         // (2, 5) is the body to the right of the boss. Bodies are saved as empty cells, so the
         // chain would have nothing under it in the file.
         f.board->PutChain(2, 5, 2100);
       },
       Record(2), "editor_save_chain_empty"},
      {"chain below the last row",
       [](EditorFixture& f) {
         f.Fill({{0, 0}, {4, 4}});
         f.board->PutChain(4, 4, 1300);
         // Deleting the bubble leaves its chain behind. The last used row drops from 4 to 0, and
         // the chain now lies below everything that would be saved.
         f.board->DeleteBubble(4, 4);
       },
       Record(1), "editor_save_chain_below"},
  };
  for (const Case& c : cases) {
    EditorFixture f;
    c.setUp(f);
    EXPECT_EQ(f.board->Collect(c.record).refusal, c.refusal) << c.name;
  }
}

TEST(EditBoardTest, SaveWritesRowsUpToTheLastWithBossBodiesAsEmptyCells) {
  EditorFixture f;
  f.Fill({{0, 0}, {0, 11}});
  EditBoard::Collected one = f.board->Collect(Record(1));
  ASSERT_EQ(one.refusal, "");
  ASSERT_EQ(one.layout.bubbleInfos.size(), 1u);
  EXPECT_EQ(one.layout.bubbleInfos[0], (std::vector<int>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(one.layout.chainInfos[0], std::vector<int>(12, 0));
  EXPECT_EQ(one.layout.fireBubbleCount, 20);

  // The same board is collected a second time, so the layout has to reflect its present state and
  // not the earlier call.
  f.board->PlaceBubble(2, 4, EditBoard::kBoss);
  f.board->PutChain(0, 11, 1400);
  EditBoard::Collected boss = f.board->Collect(Record(2));
  ASSERT_EQ(boss.refusal, "");
  // The boss centre is in row 2 and its lowest bodies are in row 3, which gives four rows. Row 3
  // is written although it holds only zeros.
  ASSERT_EQ(boss.layout.bubbleInfos.size(), 4u);
  EXPECT_EQ(boss.layout.bubbleInfos[2], (std::vector<int>{0, 0, 0, 0, 27, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(boss.layout.bubbleInfos[3], std::vector<int>(12, 0));
  EXPECT_EQ(boss.layout.chainInfos[0][11], 1400);
}

}  // namespace
