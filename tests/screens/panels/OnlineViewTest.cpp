/*
 * Follows the online-time reward through one row's countdown, its claim and the move to the next
 * row. Time is advanced with Pass and painted with Step, and currentId in OnlineData selects the
 * row the view shows. The progress formula is checked separately with plain numbers.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/player/OnlineData.h"
#include "data/player/UserData.h"
#include "screens/panels/OnlineView.h"
#include "screens/support/FeatureScreensTest.h"

using namespace Game;

namespace {

TEST(OnlineProgress, RunsFromThePreviousThresholdAndIsNeverNaN) {
  struct Case {
    float online, previous, threshold, want;
  };
  // Progress is (online - previous) / (threshold - previous), held within 0 and 1: 420 between 300
  // and 600 gives 120/300 = 0.4. With equal thresholds the span is zero and the result is 1, even
  // for 50 against 60.
  const Case cases[] = {
      {200, 0, 300, 200.0f / 300}, {420, 300, 600, 0.4f}, {100, 300, 600, 0},  // time counted before the row
      {700, 300, 600, 1},          {50, 60, 60, 1},       {0, 0, 0, 1},        // an empty span is due
  };
  for (const Case& c : cases) {
    float got = OnlineView::Progress(c.online, c.previous, c.threshold);
    EXPECT_FALSE(std::isnan(got));
    EXPECT_NEAR(got, c.want, 1e-5) << c.online << " " << c.previous << " " << c.threshold;
  }
}

class OnlineViewTest : public screentest::FeatureScreensTest {};

// The committed rows: 1 minute for 100 coins, then 3 minutes for 20 food.
TEST_F(OnlineViewTest, CountsDownTurnsClaimableAndMovesToTheNextRow) {
  OnlineData::instance();  // counting starts when the data is made
  // 20 of the first row's 60 seconds, which leaves 40 on the clock and a third of the slider.
  Pass(20);
  auto* view = Load<OnlineView>("OnlineView");
  ui->Show("OnlineView");
  Step();
  EXPECT_EQ(view->textTime()->text(), "00:00:40");
  EXPECT_EQ(view->textAllTime()->text(), "Stay online 00:01:00 to earn");
  EXPECT_NEAR(view->slider()->value(), 20.0f / 60, 1e-3);
  EXPECT_FALSE(view->getShown());

  Pass(40);
  Step(7);
  EXPECT_TRUE(view->getShown());
  EXPECT_EQ(view->textState()->text(), "Claim");
  int coins = UserData::instance()->GetRes(100000);
  view->OnGetClick();
  EXPECT_EQ(UserData::instance()->GetRes(100000), coins + 100);
  EXPECT_EQ(OnlineData::instance()->currentId.value(), 2);
  Step();
  EXPECT_EQ(view->textAllTime()->text(), "Stay online 00:03:00 to earn");
  // The first row's 60 seconds are already behind, so the bar starts empty; measured from zero it
  // would show 60/180, a third.
  EXPECT_NEAR(view->slider()->value(), 0, 1e-3) << "from the first row's threshold";
  EXPECT_FALSE(view->getShown());
}

TEST_F(OnlineViewTest, ClosesItselfWhenTheDaysRowsAreAllClaimed) {
  // An id past the rows, so there is no row for the view to show.
  OnlineData::instance()->currentId = 1000;
  Load<OnlineView>("OnlineView");
  ui->Show("OnlineView");
  Step();
  EXPECT_FALSE(ui->IsViewActive("OnlineView"));
}

}  // namespace
