/*
 * Checks the timed online rewards by moving a simulated clock and asking OnlineData to count the
 * time since its last count. A reward row falls due by seconds played in the current day,
 * OnlineSystem pays it and moves to the next row, and a new date returns the player to row 1. The
 * all-time total is kept apart in milliseconds and survives both the date change and a restart.
 * The tests share singletons and stored preferences, so a clock change shows up only after the
 * next count or restart.
 */
#include <gtest/gtest.h>

#include "data/support/FeatureTest.h"
#include "data/system/OnlineSystem.h"
#include "data/system/RedDotSystem.h"
#include "framework/event/OnlineUpdateEvent.h"

namespace {

using datatest::FeatureTest;
using Game::OnlineData;
using Game::OnlineSystem;

constexpr int kCoin = 100000;

class OnlineSystemTest : public FeatureTest {
 protected:
  void SetUp() override {
    FeatureTest::SetUp();
    Game::Framework::EventManager::instance()->Register<Game::Event::OnlineUpdateEvent>(
        eng::Action<const Game::Event::OnlineUpdateEvent&>(
            [this](const Game::Event::OnlineUpdateEvent&) { ++updates; }));
  }
  // The hall's online button counts every 0.1 s while the hall is shown.
  void Play(double seconds) {
    // Adding 0.5 rounds to the nearest tenth before the cast: 59.9 seconds gives 599 passes even
    // if the product lands just under 599.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) {
      Pass(0.1);
      OnlineData::instance()->CountTime();
    }
  }
  float Today() { return OnlineData::instance()->onlineTime.value(); }
  int Current() { return OnlineData::instance()->currentId.value(); }
  int Have(int id) { return Game::UserData::instance()->GetRes(id); }
  // The stored dot value does not follow the clock by itself, so the check is run again before the
  // value is read.
  bool Dot() {
    Game::RedDotSystem::instance()->CheckChange(cfg::RedDotType::Online);
    return Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Online);
  }
  int updates = 0;
};

TEST_F(OnlineSystemTest, FirstStartRecordsTheDayAtRowOne) {
  OnlineData* data = OnlineData::instance();
  EXPECT_EQ(data->onlineRecordTime.value(), Now().Ticks());
  EXPECT_EQ(eng::PlayerPrefs::GetString("onlineRecordTime"), std::to_string(Now().Ticks()));
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(Today(), 0);
  EXPECT_EQ(OnlineData::RequiredSeconds(*data->GetCurrentCfg()), 60.0f);
  EXPECT_EQ(data->GetPreCfg(), nullptr);
  EXPECT_EQ(data->GetNextCfg()->Id(), 2);
}

TEST_F(OnlineSystemTest, RowsFallDueAcrossMidnightAndTheDayStartsOverAtRowOne) {
  // Five minutes before midnight: 60 + 120 + 150 seconds of play end at 00:00:30.
  SetNow(eng::DateTime(2026, 3, 10, 23, 55, 0));
  Game::RedDotSystem::instance()->OnLoad();
  OnlineSystem* system = OnlineSystem::instance();
  system->OnLoad();
  int coins = Have(kCoin);

  Play(59.9);
  EXPECT_FALSE(Dot());
  system->ReceiveReward({});
  EXPECT_EQ(Current(), 1) << "too early";
  Play(0.1);
  EXPECT_TRUE(Dot());
  system->ReceiveReward({3, 4, 0});
  EXPECT_EQ(Have(kCoin), coins + 100);
  EXPECT_EQ(Current(), 2);
  EXPECT_FALSE(Dot());
  EXPECT_EQ(sounds, (std::vector<std::string>{"Audio/purchase_success"}));

  int food = Have(100003);
  Play(120);  // row 2 is due at 180 s of the day, not 180 s after row 1
  system->ReceiveReward({});
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(Have(100003), food + 20);

  Play(150);  // past midnight: 00:00:30
  EXPECT_EQ(Current(), 1) << "a new day in the same run";
  EXPECT_NEAR(Today(), 30, 0.01);
  // The total is in milliseconds and ignores the date change: 330 seconds played give 330,000.
  EXPECT_EQ(OnlineData::instance()->allOnlineTime.value(), 330'000);
  EXPECT_FALSE(Dot());
  Play(30);
  EXPECT_TRUE(Dot());
  system->ReceiveReward({});
  // Row 1 has now paid 100 twice, once on either side of midnight.
  EXPECT_EQ(Have(kCoin), coins + 200);
  EXPECT_EQ(Current(), 2);
  Step();
  // Three claims succeeded; the refused early claim and the date change add nothing to the count.
  EXPECT_EQ(updates, 3);
  EXPECT_EQ(events.lines, (std::vector<std::string>{"toast T:时间未到", "res 100000*", "res 100003*", "res 100000*"}));
}

TEST_F(OnlineSystemTest, AllRowsTakenLeavesNothingDue) {
  OnlineData* data = OnlineData::instance();
  // An id past the last row has no config, so a claim must neither move the id nor play a sound.
  data->currentId = 10;
  Play(5000);
  EXPECT_EQ(data->GetCurrentCfg(), nullptr);
  EXPECT_FALSE(OnlineSystem::instance()->CheckOnline());
  OnlineSystem::instance()->ReceiveReward({});
  EXPECT_EQ(Current(), 10);
  EXPECT_TRUE(sounds.empty());
}

TEST_F(OnlineSystemTest, GapsAreCountedAtTheNextCallAndARestartOnTheNextDayKeepsTheTotal) {
  OnlineData* data = OnlineData::instance();
  Pass(100);  // a level played without the hall
  data->CountTime();
  EXPECT_NEAR(Today(), 100, 0.01);
  data->CompleteCurrent();

  Restart();
  EXPECT_NEAR(Today(), 100, 0.01) << "same day: today's time is kept";
  EXPECT_EQ(Current(), 2);
  SetNow(Now().AddDays(1));
  Restart();
  EXPECT_EQ(Today(), 0);
  EXPECT_EQ(Current(), 1);
  EXPECT_EQ(OnlineData::instance()->allOnlineTime.value(), 100'000);
  Pass(1);
  OnlineData::instance()->CountTime();
  EXPECT_EQ(eng::PlayerPrefs::GetString("allOnlineTime"), "101000");
}

TEST_F(OnlineSystemTest, AllTimeTotalKeepsGrowingAndOlderFloatSecondsAreConvertedOnce) {
  // Stored before this test first asks for the data, so loading meets the float form: 3599.5
  // seconds become 3,599,500 ms, half a second short of an hour.
  eng::PlayerPrefs::SetFloat("allOnlineTime", 3599.5f);
  OnlineData* data = OnlineData::instance();
  EXPECT_EQ(data->allOnlineTime.value(), 3'599'500);
  EXPECT_EQ(data->GetHoursAllOnline(), 0);
  Play(0.5);
  EXPECT_EQ(data->GetHoursAllOnline(), 1);
  EXPECT_FALSE(log.Contains("unreadable"));

  // Far past where a float of seconds stops taking tenths.
  data->allOnlineTime = 40'000'000'000LL;
  // At 40,000,000 seconds neighbouring floats lie 4 seconds apart, while the integer total still
  // takes the 100 ms.
  Play(0.1);
  EXPECT_EQ(data->allOnlineTime.value(), 40'000'000'100LL);
  Restart();
  EXPECT_EQ(OnlineData::instance()->allOnlineTime.value(), 40'000'000'100LL);
}

}  // namespace
