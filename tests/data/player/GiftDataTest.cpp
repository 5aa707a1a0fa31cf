/*
 * Follows gift boxes through their three slots, from being added to an unlock timer that can be
 * shortened with diamonds. Time comes from the fixture's clock, which the tests move by hand, so
 * time left and prices are exact to the tick. The slot list is stored in PlayerPrefs with null for
 * an empty slot, and the last test feeds damaged or odd lists through loading to see them brought
 * back to three slots.
 */
#include <gtest/gtest.h>

#include "data/support/DataTest.h"

namespace {

using datatest::DataTest;
using Game::GiftData;
using Game::GiftInfo;

class GiftDataTest : public DataTest {};

TEST_F(GiftDataTest, BoxesFillTheFirstEmptySlotAndRemoveFreesOnlyTheirOwn) {
  GiftData* gifts = GiftData::instance();
  ASSERT_EQ(gifts->GetGiftList().size(), 3u);
  EXPECT_FALSE(gifts->IsFull());
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("m_GiftList")) << "not written before the first save";
  GiftInfo* a = gifts->AddGift(400001);
  GiftInfo* b = gifts->AddGift(400001);
  GiftInfo* c = gifts->AddGift(400002);
  EXPECT_TRUE(gifts->IsFull());
  EXPECT_EQ(gifts->AddGift(400003), nullptr);
  EXPECT_EQ(gifts->GetGiftList()[0].get(), a);
  EXPECT_EQ(gifts->GetGiftList()[2].get(), c);
  // The time of adding is stored in unlockTime although no timer is running yet.
  EXPECT_EQ(a->unlockTime, Now().Ticks());
  gifts->RemoveGift(a);
  // The freed slot stays empty and the other boxes do not move up; after the restart below, the
  // first slot is still the empty one.
  EXPECT_EQ(gifts->GetGiftList()[0], nullptr);
  EXPECT_EQ(gifts->GetGiftList()[1].get(), b) << "an identical box in another slot stays";
  gifts->Save();
  Restart();
  // Fetched again because the restart makes the data load anew from the store.
  gifts = GiftData::instance();
  EXPECT_EQ(gifts->GetGiftList()[0], nullptr);
  ASSERT_NE(gifts->GetGiftList()[2], nullptr);
  EXPECT_EQ(gifts->GetGiftList()[2]->id, 400002);
}

struct TimerCase {
  const char* name;
  int giftId;         // unlock minutes from the item table
  double startedAgo;  // minutes
  double speedUp;     // minutes
  double leftMinutes;
  // Ten diamonds for each half hour begun: 30 minutes cost 10, one second more costs 20, and a
  // single tick still costs 10.
  int diamonds;
};

class GiftTimer : public DataTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(GiftTimer, LeftTimeAndPrice) {
  const TimerCase& c = GetParam();
  GiftData* gifts = GiftData::instance();
  GiftInfo* box = gifts->AddGift(c.giftId);
  // Moves the clock back, starts the timer, then moves it forward again, so the box has been
  // running for startedAgo minutes at the present time.
  Advance(eng::TimeSpan::FromMinutes(-c.startedAgo));
  gifts->UnlockGift(box);
  Advance(eng::TimeSpan::FromMinutes(c.startedAgo));
  box->speedUpTime = Minutes(c.speedUp);
  EXPECT_EQ(gifts->GetLeftTime(box), Minutes(c.leftMinutes));
  EXPECT_EQ(gifts->GetDiamondCount(box), c.diamonds);
  // Comparing a double with 0 is exact here, because finished rows hold a literal 0.
  EXPECT_EQ(gifts->IsGiftCanUnlock(box), c.leftMinutes == 0);
}

// Box 400002 takes 60 minutes. With 20 run and 60 bought the sum passes that, and the time left
// stops at 0 instead of going negative. One tick is 1/600,000,000 of a minute, the smallest step
// the clock knows.
INSTANTIATE_TEST_SUITE_P(
    Table, GiftTimer,
    ::testing::Values(TimerCase{"FortyMinutesLeft", 400002, 20, 0, 40, 20},
                      TimerCase{"BoughtTimeOpensIt", 400002, 20, 60, 0, 0},
                      TimerCase{"OneTickLeft", 400002, 60 - 1.0 / 600'000'000, 0, 1.0 / 600'000'000, 10},
                      TimerCase{"ExactlyHalfAnHour", 400002, 30, 0, 30, 10},
                      TimerCase{"HalfAnHourAndASecond", 400002, 30 - 1.0 / 60, 0, 30 + 1.0 / 60, 20},
                      TimerCase{"LongRunOut", 400001, 500, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GiftDataTest, SpeedUpTimeIsThirtyMinutesPerTenDiamonds) {
  // Only full tens count: 9 diamonds buy nothing, and 25 buy 60 minutes, the same as 20.
  const int cases[][2] = {{0, 0}, {9, 0}, {10, 30}, {20, 60}, {25, 60}};
  for (auto [diamonds, minutes] : cases) EXPECT_EQ(GiftData::GetSpeedUpTime(diamonds), Minutes(minutes)) << diamonds;
  EXPECT_EQ(GiftData::instance()->GetUnlockTime(GiftData::instance()->AddGift(400004)), Minutes(480));
}

TEST_F(GiftDataTest, ABoxWhoseTimerNeverStartedCannotBeOpened) {
  GiftData* gifts = GiftData::instance();
  GiftInfo* box = gifts->AddGift(400001);
  Advance(eng::TimeSpan::FromMinutes(600));
  // Time left is 0 for a box that was never started as well, so this value alone does not mean the
  // box can be opened; IsGiftCanUnlock also needs a started timer.
  EXPECT_EQ(gifts->GetLeftTime(box), 0);
  EXPECT_FALSE(gifts->IsGiftCanUnlock(box));
  EXPECT_FALSE(gifts->IsGiftCanUnlock(nullptr));
  EXPECT_EQ(gifts->GetDiamondCount(nullptr), 0);
}

TEST_F(GiftDataTest, StoredSlotListsAreNormalisedToThreeSlots) {
  struct Case {
    const char* stored;
    std::vector<int> ids;  // 0 for an empty slot
    bool backedUp;
  } cases[] = {
      {R"([{"id":400001,"unlock":true,"unlockTime":5,"createTime":0,"speedUpTime":0}])", {400001, 0, 0}, false},
      {R"([null,null,{"id":400002},{"id":400003},null])", {0, 0, 400002}, false},
      {R"([{"id":123},{"id":400004}])", {0, 400004, 0}, false},
      {R"({"not":"a list"})", {0, 0, 0}, true},
  };
  for (const Case& c : cases) {
    // The instance has to go before the new text is set, or the next call would return the list
    // loaded for the previous case.
    GiftData::ResetInstance();
    // A backup left by an earlier case would make HasKey true for this one.
    eng::PlayerPrefs::DeleteKey("m_GiftList.unreadable");
    eng::PlayerPrefs::SetString("m_GiftList", c.stored);
    auto& slots = GiftData::instance()->GetGiftList();
    ASSERT_EQ(slots.size(), 3u) << c.stored;
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(slots[i] ? slots[i]->id : 0, c.ids[i]) << c.stored << " slot " << i;
    EXPECT_EQ(eng::PlayerPrefs::HasKey("m_GiftList.unreadable"), c.backedUp) << c.stored;
  }
  GiftData::instance()->Save();
  EXPECT_EQ(eng::PlayerPrefs::GetString("m_GiftList"), "[null,null,null]");
}

}  // namespace
