/*
 * Checks the player's resources and the timer that gives lives back. UserData writes a changed
 * amount to the store at once and queues an event, which arrives on the next Step(), so tests
 * clear the recorded lines after their set-up. UserSystem works out returned lives from lifeTime,
 * the start of the running interval, and passes the remaining time to its listeners. Both classes
 * share the life and lifeTime values: assigning life can restart the interval, and a tick can move
 * the stamp.
 */
#include <gtest/gtest.h>

#include "data/support/DataTest.h"
#include "data/system/UserSystem.h"
#include "framework/constant/GameConst.h"

namespace {

using datatest::DataTest;
using Game::UserData;
using Game::UserSystem;

class UserDataTest : public DataTest {};

TEST_F(UserDataTest, FreshStoreStartsFromTheItemTableAndWritesTheFirstStarReward) {
  UserData* user = UserData::instance();
  const auto& items = Tables().ItemConfig();
  EXPECT_EQ(user->life.value(), items.Get(100001).Count());
  EXPECT_EQ(user->diamond.value(), items.Get(100002).Count());
  EXPECT_EQ(user->adTicket.value(), items.Get(100009).Count());
  EXPECT_EQ(user->adCount.value(), items.Get(100006).Count());
  EXPECT_EQ(user->progressStarId.value(), Tables().LevelStarConfig().DataList().front()->Id());
  EXPECT_EQ(eng::PlayerPrefs::GetInt("progressStarId"), user->progressStarId.value()) << "written at once";
  EXPECT_FALSE(user->IsStarProgressDone());
  // A progress id of -1 means that no star reward is left.
  user->progressStarId = -1;
  EXPECT_TRUE(user->IsStarProgressDone());
}

// One change to one resource. The fresh store holds 5 lives, 60 diamonds, 5 ad counts and 1 ad
// ticket, and dictionary resources start at 0. An event line ending in * was posted with the
// effect flag.
struct ResCase {
  const char* name;
  int id;
  bool add;
  int value;
  bool effect;
  int expected;       // balance after, starting from the fresh store
  const char* event;  // delivered line, or "" for none
  const char* storedKey;
};

class ResourceChange : public DataTest, public ::testing::WithParamInterface<ResCase> {};

TEST_P(ResourceChange, StoresTheValueAndPostsItsEvent) {
  const ResCase& c = GetParam();
  UserData* user = UserData::instance();
  if (c.add) user->addRes(c.id, c.value, c.effect, eng::Vector3{1, 2, 0});
  else user->subRes(c.id, c.value, c.effect, eng::Vector3{1, 2, 0});
  EXPECT_EQ(user->GetRes(c.id), c.expected);
  // This is read before Step(), so the value is stored before the event is delivered. The fallback
  // of -999 tells a missing key from a stored amount.
  EXPECT_EQ(eng::PlayerPrefs::GetInt(c.storedKey, -999), c.expected) << "stored before the event";
  Step();
  if (*c.event) {
    EXPECT_EQ(events.lines, std::vector<std::string>{c.event});
  } else {
    EXPECT_TRUE(events.lines.empty());
  }
}

// subRes has no floor: 60 diamonds less 100 leave -40 and still post an event. Callers that must
// not overdraw use TrySpend.
INSTANTIATE_TEST_SUITE_P(
    Table, ResourceChange,
    ::testing::Values(ResCase{"LifeAddWithEffect", 100001, true, 3, true, 8, "life*", "life"},
                      ResCase{"DiamondBelowZeroStillPosts", 100002, false, 100, false, -40, "diamond", "diamond"},
                      ResCase{"AdCountPostsNothing", 100006, true, 1, false, 6, "", "adCount"},
                      ResCase{"AdTicketSpent", 100009, false, 1, true, 0, "adTicket*", "adTicket"},
                      ResCase{"DictionaryResource", 150004, true, 3, false, 3, "res 150004", "ResItem150004"},
                      ResCase{"DictionaryResourceBelowZero", 100000, false, 7, false, -7, "res 100000",
                              "ResItem100000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UserDataTest, DictionaryResourcesReadTheStoreOnceThenTheCache) {
  eng::PlayerPrefs::SetInt("ResItem100003", 40);
  UserData* user = UserData::instance();
  EXPECT_EQ(user->GetRes(100003), 40);
  user->SetDictRes(100003, 12);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("ResItem100003"), 12);
  user->AddDictRes(100003, 3);
  user->SubDictRes(100003, 1);
  // Each change is written through to the store: 12 + 3 - 1 gives 14 in memory and under the key.
  EXPECT_EQ(user->GetRes(100003), 14);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("ResItem100003"), 14);
}

struct SpendCase {
  const char* name;
  int id;
  int balance;
  int amount;
  bool spent;
  int after;
};

class TrySpend : public DataTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(TrySpend, SpendsOnlyACoveredNonNegativeAmount) {
  const SpendCase& c = GetParam();
  UserData* user = UserData::instance();
  // Brings the resource to the wanted balance from whatever it holds. The difference may be
  // negative, and subtracting it then adds: 0 - 500 raises an empty resource to 500.
  user->subRes(c.id, user->GetRes(c.id) - c.balance, false, {});
  Step();
  events.lines.clear();
  EXPECT_EQ(user->TrySpend(c.id, c.amount), c.spent);
  EXPECT_EQ(user->GetRes(c.id), c.after);
  Step();
  // A successful spend posts one event, except for 100006, which posts none. A negative amount is
  // refused, as subtracting it would raise the balance.
  EXPECT_EQ(events.lines.size(), c.spent && c.id != 100006 ? 1u : 0u) << "a refused spend posts nothing";
}

INSTANTIATE_TEST_SUITE_P(Table, TrySpend,
                         ::testing::Values(SpendCase{"Covered", 100002, 60, 50, true, 10},
                                           SpendCase{"Exact", 100001, 5, 5, true, 0},
                                           SpendCase{"Short", 100002, 30, 50, false, 30},
                                           SpendCase{"Negative", 100002, 30, -5, false, 30},
                                           SpendCase{"DictionaryShort", 100000, 0, 1, false, 0},
                                           SpendCase{"DictionaryCovered", 100000, 500, 450, true, 50},
                                           SpendCase{"AdCount", 100006, 2, 2, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The lives count-down, one tick at a time.
class LifeCountDown : public DataTest {
 protected:
  void SetUp() override {
    // The base set-up runs first, so the listener is added once the fixture is ready.
    DataTest::SetUp();
    UserSystem::instance()->AddLifeCountDownListener(
        eng::Action<UserSystem::CountDownText>([this](UserSystem::CountDownText t) { texts.push_back(t); }));
  }
  // Lives and stamp as if set by earlier play, without the cap rule stamping anew.
  void Given(int life, int64_t lifeTime) {
    UserData* user = UserData::instance();
    // Lives are set before the stamp, because dropping from the cap writes lifeTime itself; in the
    // other order that would overwrite the given stamp.
    user->life = life;
    user->lifeTime = lifeTime;
  }
  std::vector<UserSystem::CountDownText> texts;
};

// Describes a single tick: the state before it, the lives and stamp after it, and what the
// listener hears. An empty text with called set means the listener was told that lives are full.
struct TickCase {
  const char* name;
  int life;
  double minutesAgo;  // negative: lifeTime in the future
  int lifeAfter;
  double stampMovedMinutes;  // lifeTime after, relative to the old stamp; NaN-free: use 1e9 for "now"
  std::optional<std::string> text;
  bool called;
  bool stillRunning;
};

class LifeTick : public LifeCountDown, public ::testing::WithParamInterface<TickCase> {};

// Marks a stamp that must equal the present time; it is compared as a marker and never used as a
// number of minutes.
constexpr double kNow = 1e9;

TEST_P(LifeTick, OneTickFollowsTheRules) {
  const TickCase& c = GetParam();
  int64_t stamp = Now().Ticks() - Minutes(c.minutesAgo);
  Given(c.life, stamp);
  Step();
  events.lines.clear();
  // Starting runs one tick immediately, so the results can be checked without stepping the app.
  UserSystem::instance()->StartLifeCountDown();
  UserData* user = UserData::instance();
  EXPECT_EQ(user->life.value(), c.lifeAfter);
  int64_t expectedStamp = c.stampMovedMinutes == kNow ? Now().Ticks() : stamp + Minutes(c.stampMovedMinutes);
  EXPECT_EQ(user->lifeTime.value(), expectedStamp);
  ASSERT_EQ(texts.size(), c.called ? 1u : 0u);
  if (c.called) {
    EXPECT_EQ(texts[0], c.text);
  }
  EXPECT_EQ(UserSystem::instance()->IsLifeCountDownRunning(), c.stillRunning);
  Step();
  // Two lives returned in one tick still make a single event.
  EXPECT_EQ(events.lines.size(), c.lifeAfter != c.life ? 1u : 0u) << "a count-down change of lives is announced";
}

// One life returns per 5 minutes. After 12 minutes two are back, the stamp moves by 10, and the 2
// minutes left over leave 03:00 to wait. At 28 lives only two fit, so the stamp again moves by 10
// although 120 minutes passed. A stamp in the future is replaced by the present time, and at
// exactly 5 minutes the text is 00:00 with no life given yet.
INSTANTIATE_TEST_SUITE_P(Table, LifeTick,
                         ::testing::Values(TickCase{"TwoLivesBack", 27, 12, 29, 10, "03:00", true, true},
                                           TickCase{"FilledUp", 28, 120, 30, 10, std::nullopt, true, false},
                                           TickCase{"AlreadyFull", 30, 60, 30, kNow, std::nullopt, false, false},
                                           TickCase{"ClockSetBack", 10, -7, 10, kNow, "05:00", true, true},
                                           TickCase{"WithinTheInterval", 10, 4.0 + 1.0 / 60, 10, 0, "00:59", true,
                                                    true},
                                           TickCase{"ExactlyOneInterval", 10, 5, 10, 0, "00:00", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LifeCountDown, TicksEveryTenthOfASecondWhileRunningAndStopsOnRequest) {
  Given(20, Now().Ticks());
  UserSystem::instance()->StartLifeCountDown();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "05:00");
  Advance(eng::TimeSpan::FromSeconds(61));
  app().StepSeconds(0.1f);
  app().StepSeconds(0.02f);
  // 61 seconds into a 5 minute interval leave 3:59.
  EXPECT_EQ(texts.back(), "03:59");
  size_t seen = texts.size();
  UserSystem::instance()->StopLifeCountDown();
  app().StepSeconds(1.0f);
  EXPECT_EQ(texts.size(), seen);
  EXPECT_FALSE(UserSystem::instance()->IsLifeCountDownRunning());
}

TEST_F(LifeCountDown, InfiniteModeShowsHoursThenEndsWithFullLives) {
  UserData* user = UserData::instance();
  Given(12, Now().Ticks());
  user->infiniteLife = true;
  // One day and two hours are shown as 26 hours; the hour field does not roll over into days.
  user->infiniteTime = Now().Ticks() + eng::TimeSpan::kTicksPerDay + 2 * eng::TimeSpan::kTicksPerHour + Minutes(3) +
                       4 * eng::TimeSpan::kTicksPerSecond;
  UserSystem::instance()->StartLifeCountDown();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "26:03:04");
  Advance(eng::TimeSpan{eng::TimeSpan::kTicksPerDay * 2});
  app().StepSeconds(0.2f);
  // The first tick past the end switches infinite mode off, fills the lives to 30 and stops the
  // timer without calling the listeners.
  EXPECT_FALSE(user->infiniteLife.value());
  EXPECT_EQ(user->life.value(), 30);
  EXPECT_EQ(texts.size(), 1u) << "the listeners keep their last text";
  EXPECT_FALSE(UserSystem::instance()->IsLifeCountDownRunning());
}

TEST_F(LifeCountDown, LeavingTheCapStartsTheIntervalThen) {
  UserData* user = UserData::instance();
  user->life = 30;
  user->lifeTime = Now().Ticks() - eng::TimeSpan::kTicksPerDay;  // the last time a run saw lives full
  Advance(eng::TimeSpan::FromMinutes(1));
  // The assignment itself stamps the present time, since lives go from 30 to 25. With the day-old
  // stamp the next tick would give them all back at once.
  user->life = user->life.value() - Game::Framework::GameConst::CostLife;  // the level's direct charge
  EXPECT_EQ(user->lifeTime.value(), Now().Ticks());
  UserSystem::instance()->StartLifeCountDown();
  EXPECT_EQ(user->life.value(), 25) << "no instant refill for the day spent at full";
  EXPECT_EQ(texts.back(), "05:00");
  user->life = 20;
  EXPECT_EQ(user->lifeTime.value(), Now().Ticks()) << "below the cap already: the running interval stays";
}

TEST_F(LifeCountDown, RemovingAListenerTakesTheLatestEqualOne) {
  int calls = 0;
  auto counter = eng::Action<UserSystem::CountDownText>([&](UserSystem::CountDownText) { ++calls; });
  UserSystem* system = UserSystem::instance();
  system->AddLifeCountDownListener(counter);
  system->AddLifeCountDownListener(counter);
  system->RemoveLifeCountDownListener(counter);
  // A separate lambda is not equal to the counter even though its type of call matches, so this
  // removes nothing. Two additions less one removal leave one call.
  system->RemoveLifeCountDownListener(eng::Action<UserSystem::CountDownText>([](UserSystem::CountDownText) {}));
  Given(10, Now().Ticks());
  system->StartLifeCountDown();
  EXPECT_EQ(calls, 1);
}

// The minutes format drops whole hours, so 3 days, 5 hours and 7 minutes read 07:00. The hours
// format keeps them all: 3 * 24 + 5 gives 77:07:00.
TEST_F(UserDataTest, CountDownTextsFormatMinutesAndHours) {
  struct Case {
    int64_t ticks;
    const char* minutes;
    const char* hours;
  } cases[] = {
      {0, "00:00", "00:00:00"},
      {Minutes(4) + 59 * eng::TimeSpan::kTicksPerSecond, "04:59", "00:04:59"},
      {Minutes(5), "05:00", "00:05:00"},
      {eng::TimeSpan::kTicksPerDay * 3 + eng::TimeSpan::kTicksPerHour * 5 + Minutes(7), "07:00", "77:07:00"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UserSystem::FormatMinutes(c.ticks), c.minutes);
    EXPECT_EQ(UserSystem::FormatHours(c.ticks), c.hours);
  }
}

}  // namespace
