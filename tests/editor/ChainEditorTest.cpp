#include <gtest/gtest.h>

#include "EditorFixture.h"

using namespace Game;
using editor_test::EditorFixture;

namespace {

TEST(ChainEditorTest, ASingleLockLaysLinksAndAnEndAlongItsLine) {
  EditorFixture f;
  f.Fill({{5, 6}, {5, 5}, {5, 4}, {5, 3}, {5, 2}});
  f.chains->SingleClickStartEditChain(5, 6, 1300);
  EXPECT_TRUE(f.chains->isChainEdit());
  EXPECT_EQ(f.states.back(), "editor_chain_start");
  f.chains->CompleteEditChain(5, 2);
  EXPECT_FALSE(f.chains->isChainEdit());
  EXPECT_EQ(f.ChainKind(5, 6), 1300);
  for (int c : {5, 4, 3}) EXPECT_EQ(f.ChainKind(5, c), 2100) << c;
  EXPECT_EQ(f.ChainKind(5, 2), 2500);
  EXPECT_EQ(f.ChainCount(), 5);
}

TEST(ChainEditorTest, AGapInTheLineChangesNothingAndEditingGoesOn) {
  EditorFixture f;
  f.Fill({{5, 6}, {5, 5}, {5, 3}, {5, 2}});
  f.chains->SingleClickStartEditChain(5, 6, 1300);
  f.chains->CompleteEditChain(5, 2);
  EXPECT_TRUE(f.chains->isChainEdit());
  EXPECT_EQ(f.states.back(), "");
  EXPECT_EQ(f.ChainCount(), 1);
  f.chains->CompleteEditChain(5, 5);  // next to the lock: only the end
  EXPECT_FALSE(f.chains->isChainEdit());
  EXPECT_EQ(f.ChainKind(5, 5), 2500);
}

TEST(ChainEditorTest, ADoubleLockTakesItsLeftSideFirstAndACancelTakesItAllBack) {
  EditorFixture f;
  f.Fill({{4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}});
  f.chains->SingleClickStartEditChain(4, 4, 1000);
  f.chains->CompleteEditChain(4, 6);  // the right side before the left fails
  EXPECT_EQ(f.chains->connectCount(), 0);
  EXPECT_EQ(f.ChainCount(), 1);
  f.chains->CompleteEditChain(4, 2);
  EXPECT_EQ(f.chains->connectCount(), 1);
  EXPECT_EQ(f.states.back(), "editor_chain_right");
  EXPECT_EQ(f.ChainKind(4, 3), 2100);
  EXPECT_EQ(f.ChainKind(4, 2), 2500);
  f.chains->CancelChainEdit();
  EXPECT_FALSE(f.chains->isChainEdit());
  EXPECT_EQ(f.ChainCount(), 0);

  f.chains->SingleClickStartEditChain(4, 4, 1000);
  f.chains->CompleteEditChain(4, 2);
  f.chains->CompleteEditChain(4, 7);
  EXPECT_FALSE(f.chains->isChainEdit());
  EXPECT_EQ(f.ChainKind(4, 7), 2400);
  EXPECT_EQ(f.ChainCount(), 6);
  f.chains->DoubleClickDelChain(4, 3, f.board->GetChain(4, 3));  // a link is not a lock
  EXPECT_EQ(f.states.back(), "editor_chain_del_lock");
  EXPECT_EQ(f.ChainCount(), 6);
  f.chains->DoubleClickDelChain(4, 4, f.board->GetChain(4, 4));
  EXPECT_EQ(f.ChainCount(), 0);
  EXPECT_EQ(f.Kind(4, 4), 1);  // the bubbles stay
}

TEST(ChainEditorTest, DiagonalsFollowTheShiftedRows) {
  EditorFixture f;
  // Left-up from an odd row: (r-1, c), (r-2, c-1), (r-3, c-1), (r-4, c-2).
  f.Fill({{9, 5}, {8, 5}, {7, 4}, {6, 4}, {5, 3}});
  f.chains->SingleClickStartEditChain(9, 5, 1500);
  f.chains->CompleteEditChain(5, 3);
  EXPECT_FALSE(f.chains->isChainEdit());
  EXPECT_EQ(f.ChainKind(8, 5), 2200);
  EXPECT_EQ(f.ChainKind(7, 4), 2200);
  EXPECT_EQ(f.ChainKind(6, 4), 2200);
  EXPECT_EQ(f.ChainKind(5, 3), 2600);

  // A double lock 1200: left-down, then right-up; a double click removes both sides.
  f.Fill({{20, 6}, {21, 5}, {22, 5}, {19, 6}, {18, 7}});
  f.chains->SingleClickStartEditChain(20, 6, 1200);
  f.chains->CompleteEditChain(22, 5);
  f.chains->CompleteEditChain(18, 7);
  EXPECT_FALSE(f.chains->isChainEdit());
  EXPECT_EQ(f.ChainKind(21, 5), 2300);
  EXPECT_EQ(f.ChainKind(22, 5), 2800);
  EXPECT_EQ(f.ChainKind(19, 6), 2300);
  EXPECT_EQ(f.ChainKind(18, 7), 2700);
  f.chains->DoubleClickDelChain(20, 6, f.board->GetChain(20, 6));
  EXPECT_EQ(f.ChainKind(21, 5) + f.ChainKind(22, 5) + f.ChainKind(19, 6) + f.ChainKind(18, 7), 0);
  EXPECT_EQ(f.ChainCount(), 5);  // the first chain is untouched
}

TEST(ChainEditorTest, WalksAndDeletionsStopAtTheEdgeOfTheBoard) {
  EditorFixture f;
  // Right-down from row 98 reaches row 99 and no further.
  f.Fill({{98, 4}, {99, 4}});
  f.chains->SingleClickStartEditChain(98, 4, 1800);
  EXPECT_FALSE(f.chains->CheckRightDown(100, 4));
  f.chains->CompleteEditChain(99, 4);
  EXPECT_FALSE(f.chains->isChainEdit());
  EXPECT_EQ(f.ChainKind(99, 4), 2900);

  // A lock on the last row whose lower side runs off the board: the walk fails, the
  // deletion ends at the edge.
  f.Fill({{99, 8}, {98, 9}});
  f.chains->SingleClickStartEditChain(99, 8, 2000);
  f.chains->CompleteEditChain(99, 9);
  EXPECT_EQ(f.chains->connectCount(), 0);
  f.chains->CancelChainEdit();
  EXPECT_EQ(f.ChainKind(99, 8), 0);
  f.board->PutChain(99, 8, 1700);
  f.chains->DoubleClickDelChain(99, 8, f.board->GetChain(99, 8));
  EXPECT_EQ(f.ChainKind(99, 8), 0);
  EXPECT_EQ(f.ChainKind(99, 4), 2900);
}

TEST(ChainEditorTest, StartingNeedsABubbleAndAFreeCellAndALinkEndsOnlyByCancel) {
  EditorFixture f;
  f.chains->SingleClickStartEditChain(3, 3, 1300);
  EXPECT_EQ(f.states.back(), "editor_chain_need_bubble");
  EXPECT_FALSE(f.chains->isChainEdit());
  f.Fill({{3, 3}, {3, 4}});
  f.board->PutChain(3, 3, 2100);
  f.chains->SingleClickStartEditChain(3, 3, 1300);
  EXPECT_EQ(f.states.back(), "editor_chain_taken");

  f.chains->SingleClickStartEditChain(3, 4, 2400);
  EXPECT_TRUE(f.chains->isChainEdit());
  const size_t shown = f.states.size();
  f.chains->CompleteEditChain(3, 3);
  EXPECT_TRUE(f.chains->isChainEdit());
  EXPECT_EQ(f.states.size(), shown);  // not even the state text changes
  f.chains->CancelChainEdit();
  EXPECT_FALSE(f.chains->isChainEdit());
  EXPECT_EQ(f.ChainKind(3, 4), 2400);  // the piece placed by the start stays
}

}  // namespace
