/*
 * Drives the achievement list from stored data to painted row and back. A stage is brought to Done
 * before the view loads, a click on its row claims it, and the row is then read again for the next
 * stage. Clicks change the data at once, but the row's texts are read only after a Step, which
 * lets the view repaint.
 */
#include <gtest/gtest.h>

#include "data/player/AchievementData.h"
#include "data/player/UserData.h"
#include "data/system/AchievementSystem.h"
#include "screens/panels/AchievementView.h"
#include "screens/support/FeatureScreensTest.h"

using namespace Game;
using Enum::AchievementState;

namespace {

TEST(AchievementProgress, IsFullAtTheTargetAndForAZeroTarget) {
  // A plain ratio, 4/10 = 0.4, capped at 1 for 12/10; a zero target counts as full instead of
  // dividing 0 by 0.
  EXPECT_NEAR(AchievementItem::Progress(4, 10), 0.4f, 1e-6);
  EXPECT_EQ(AchievementItem::Progress(12, 10), 1);
  EXPECT_EQ(AchievementItem::Progress(0, 0), 1);
}

class AchievementViewTest : public screentest::FeatureScreensTest {
 protected:
  // Matches by address, so info must point into getAchievements() itself, not at a copy. Inactive
  // cells are skipped; null means no visible cell shows it.
  AchievementItem* Row(AchievementView* view, const AchievementInfo* info) {
    for (auto& cell : view->list().items())
      if (cell->sceneObject()->activeSelf() &&
          &AchievementData::instance()->getAchievements()[static_cast<size_t>(cell->index())] == info)
        return cell.get();
    return nullptr;
  }
};

TEST_F(AchievementViewTest, CollectingAReachedStagePaysAndShowsTheNextStage) {
  // The first row, so that it is on screen.
  AchievementInfo* info = &AchievementData::instance()->getAchievements().front();
  UserData::instance()->petBornCount = 1;
  AchievementSystem::instance()->UpdatePetBorn(nullptr);
  ASSERT_EQ(info->state, AchievementState::Done);
  auto* view = Load<AchievementView>("AchievementView");
  ui->Show("AchievementView");
  Step(2);
  AchievementItem* row = Row(view, info);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->textState()->text(), "Claim");
  EXPECT_TRUE(row->tabBg()->isOn());
  EXPECT_EQ(row->textProgress()->text(), "1/1");

  row->OnReceiveClick();
  EXPECT_EQ(info->state, AchievementState::UnDone) << "moved to the next stage";
  Step();
  EXPECT_EQ(row->textLevel()->text(), "LV.2");
  EXPECT_EQ(row->textState()->text(), "Not completed yet");
  EXPECT_FALSE(row->tabBg()->isOn());
  // The count of 1 carries over; only the target grows, from 1 to 3.
  EXPECT_EQ(row->textProgress()->text(), "1/3");

  row->OnReceiveClick();
  Step();
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"Not completed yet"}));
  EXPECT_EQ(row->textLevel()->text(), "LV.2");
}

}  // namespace
