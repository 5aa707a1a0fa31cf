/*
 * Exercises daily sign-in, function unlocks and the current task, mostly as rules on data that
 * must survive a restart. Signing depends on the calendar day of the last sign-in and on two bonus
 * windows, and its red dot also needs the sign function to be unlocked. The sign and task systems
 * add their checks to the red-dot tree when they load, so the tree has to be loaded before them.
 * Fields changed directly need a Save before a restart, while the unlock calls store by
 * themselves.
 */
#include <gtest/gtest.h>

#include "data/config/FuncId.h"
#include "data/support/FeatureTest.h"
#include "data/system/RedDotSystem.h"
#include "data/system/SignSystem.h"
#include "data/system/TaskSystem.h"

namespace {

using datatest::FeatureTest;
using Game::FuncData;
using Game::SignData;
using Game::TaskData;

// The stored flags further down show its number, 700005.
constexpr int kSign = static_cast<int>(Game::Config::FuncId::Sign);

class SignTaskFuncTest : public FeatureTest {};

struct SignCase {
  const char* name;
  int hour, minute;
  // True puts a bonus sign-in at 11:30, inside the midday window.
  bool dayBonusTaken;
  bool can;
};

class CanSign : public SignTaskFuncTest, public ::testing::WithParamInterface<SignCase> {};

// Signed today at 09:00; the midday and evening bonuses open later the same day.
TEST_P(CanSign, AfterTheDailySignOnlyTheBonusHoursOpen) {
  const SignCase& c = GetParam();
  SignData* sign = SignData::instance();
  // With today's daily sign-in already used, a true result can only come from a bonus window.
  sign->lastSignDate = eng::DateTime(2026, 3, 10, 9, 0, 0);
  if (c.dayBonusTaken) sign->lastDaySignDate = eng::DateTime(2026, 3, 10, 11, 30, 0);
  SetNow(eng::DateTime(2026, 3, 10, c.hour, c.minute, 0));
  EXPECT_EQ(sign->CanSign(), c.can);
}

// The windows run from 11:00 to 12:59 and from 18:00 to 20:59, and the rows test the minutes on
// both sides of their edges. The Evening row shows that a bonus taken at midday does not use up
// the evening one.
INSTANTIATE_TEST_SUITE_P(
    Table, CanSign,
    ::testing::Values(SignCase{"Before", 10, 59, false, false}, SignCase{"MiddayOpens", 11, 0, false, true},
                      SignCase{"MiddayEnd", 12, 59, false, true}, SignCase{"Afternoon", 13, 0, false, false},
                      SignCase{"MiddayTaken", 12, 0, true, false}, SignCase{"Evening", 18, 0, true, true},
                      SignCase{"EveningEnd", 20, 59, false, true}, SignCase{"Night", 21, 0, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignTaskFuncTest, ANewDayCanSignAndAFinishedCycleStartsOver) {
  SignData* sign = SignData::instance();
  // Zero ticks stand for "has not signed yet", so a fresh install counts as an earlier day.
  EXPECT_EQ(sign->lastSignDate, eng::DateTime(0));
  SetNow(eng::DateTime(2026, 3, 10, 3, 0, 0));
  EXPECT_TRUE(sign->CanSign()) << "a fresh install signs at any hour";

  sign->signCount = 7;
  sign->signCountTotal = 20;
  sign->addSignCount();
  // Five hours before the current 03:00 but on the previous date: the calendar day decides, not 24
  // hours passed.
  sign->lastSignDate = eng::DateTime(2026, 3, 9, 22, 0, 0);
  sign->Save();
  Restart();
  sign = SignData::instance();
  EXPECT_EQ(sign->lastSignDate, eng::DateTime(2026, 3, 9, 22, 0, 0));
  EXPECT_EQ(sign->signCountTotal, 21);
  EXPECT_TRUE(sign->CanSign());
  // Read after CanSign: the finished cycle of seven is back at 0, while the lifetime total keeps
  // its 21.
  EXPECT_EQ(sign->signCount, 0);
  EXPECT_EQ(eng::PlayerPrefs::GetInt(SignData::KEY_SIGNCOUNT), 0) << "stored when asked";

  // Drops the instance first, so that the next access has to read the damaged text from the store.
  SignData::ResetInstance();
  eng::PlayerPrefs::SetString(SignData::KEY_LASTSIGNTIME, "yesterday");
  EXPECT_EQ(SignData::instance()->lastSignDate, eng::DateTime(0));
  // The date falls back to zero, but the unreadable text is kept under a second key instead of
  // being lost.
  EXPECT_EQ(eng::PlayerPrefs::GetString(std::string(SignData::KEY_LASTSIGNTIME) + ".unreadable"), "yesterday");
}

TEST_F(SignTaskFuncTest, SignDotNeedsTheUnlockedFunction) {
  Game::RedDotSystem::instance()->OnLoad();
  Game::SignSystem::instance()->OnLoad();
  EXPECT_FALSE(Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Sign));
  // Unlocking does not refresh the dot by itself here; the check is asked for on the next line.
  FuncData::instance()->setValue(kSign, true);
  Game::RedDotSystem::instance()->CheckChange(cfg::RedDotType::Sign);
  EXPECT_TRUE(Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Sign));
  Game::SignSystem::instance()->OnUnload();
  // With the check still registered, locking the function would turn the dot off at the next
  // request.
  FuncData::instance()->setValue(kSign, false);
  Game::RedDotSystem::instance()->CheckChange(cfg::RedDotType::Sign);
  EXPECT_TRUE(Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Sign)) << "no check after unload";
}

TEST_F(SignTaskFuncTest, FunctionUnlocksAndFlagsAreStored) {
  FuncData* funcs = FuncData::instance();
  funcs->setValue(kSign, true);
  // Replaces the stored list, so that any further write would show.
  eng::PlayerPrefs::SetString(FuncData::KEY_FUNC, "marker");
  funcs->setValue(kSign, true);
  EXPECT_EQ(eng::PlayerPrefs::GetString(FuncData::KEY_FUNC), "marker") << "a second unlock stores nothing";
  funcs->setValue(700012, true);
  funcs->newFunc(700012);
  funcs->oldFunc(kSign);
  EXPECT_FALSE(funcs->IsNew(700002)) << "never flagged";

  Restart();
  funcs = FuncData::instance();
  EXPECT_EQ(funcs->m_FuncIds, (std::vector<int>{kSign, 700012}));
  EXPECT_TRUE(funcs->IsNew(700012));
  EXPECT_FALSE(funcs->IsNew(kSign));
  // oldFunc stores false for its id even though newFunc was not called for it, while an id that
  // was not touched has no entry and reads as not new.
  EXPECT_EQ(eng::PlayerPrefs::GetString(FuncData::KEY_FUNC_NEW), R"({"700005":false,"700012":true})");
  // Locking an id that was not unlocked must leave the others in place.
  funcs->setValue(700099, false);
  EXPECT_TRUE(funcs->IsUnlock(kSign));
  funcs->setValue(kSign, false);
  EXPECT_FALSE(funcs->IsUnlock(kSign));
}

TEST_F(SignTaskFuncTest, TaskDotIsOnForANewOpenTask) {
  Game::RedDotSystem::instance()->OnLoad();
  Game::TaskSystem::instance()->OnLoad();
  const Game::TaskInfo& task = TaskData::instance()->GetTask();
  EXPECT_EQ(task.values, (std::vector<int>{0}));
  EXPECT_TRUE(Game::RedDotSystem::instance()->GetValue(cfg::RedDotType::Task));
  // Reading the task builds it in memory without writing it to the store.
  EXPECT_FALSE(eng::PlayerPrefs::HasKey(TaskData::KEY_TASK));

  TaskData::instance()->m_Task.state = Game::Enum::TaskState::Done;
  // The state was set directly on the field, so without this Save the restart would bring back an
  // open task.
  TaskData::instance()->Save();
  Restart();
  EXPECT_EQ(TaskData::instance()->GetTask().state, Game::Enum::TaskState::Done);
  // A finished task is no longer a reason to light the dot.
  EXPECT_FALSE(Game::TaskSystem::instance()->CheckTask());
}

}  // namespace
