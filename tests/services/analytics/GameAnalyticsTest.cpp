/*
 * Runs the analytics reports against a recording fake of the Java side and checks what crosses the
 * bridge. A test notes how many calls are recorded, makes a report, then compares the new entries
 * as text, built from the method name and svtest::Describe of the arguments. The fake and the log
 * come from the shared fixture, so a failure planted in the fake can be looked up in the log
 * afterwards.
 */
#include <gtest/gtest.h>

#include <functional>

#include "services/analytics/GameAnalytics.h"
#include "services/support/ServicesTest.h"

namespace {

using namespace Game;
using svtest::ServicesTest;

constexpr const char* kAnalytics = "com.orlenwick.analytics.Analytics";

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, EachReportIsOneStaticCallWithTheGamesNamesAndArguments) {
  // Pairs a report with the text of the Java call it must make. Level numbers are padded to three
  // digits, so 7 gives level-007, while 1234 keeps all four.
  struct Row {
    std::function<void()> report;
    std::string call;
  };
  const std::vector<Row> rows = {
      {[] { GameAnalytics::StartLevel(GameAnalytics::LevelName(7)); }, "startLevel(\"level-007\")"},
      {[] { GameAnalytics::FinishLevel(GameAnalytics::LevelName(1)); }, "finishLevel(\"level-001\")"},
      {[] { GameAnalytics::FailLevel(GameAnalytics::LevelName(280)); }, "failLevel(\"level-280\")"},
      {[] { GameAnalytics::FailLevel(GameAnalytics::LevelName(1234)); }, "failLevel(\"level-1234\")"},
      {[] { GameAnalytics::SetPlayerLevel(42); }, "setPlayerLevel(42)"},
      {[] { GameAnalytics::Use("item_add5", 1, 25); }, "use(\"item_add5\", 1, 25)"},
      {[] { GameAnalytics::Use("item_super_emit", 1, 50); }, "use(\"item_super_emit\", 1, 50)"},
      {[] { GameAnalytics::Use("item_bubble_22", 1, 100); }, "use(\"item_bubble_22\", 1, 100)"},
      {[] { GameAnalytics::Buy("item13", 1, 50); }, "buy(\"item13\", 1, 50)"},
  };
  // Filled after the first report, so the later rows show that the same client is reused.
  GameAnalyticsClient* first = nullptr;
  for (const Row& row : rows) {
    size_t before = fake->calls().size();
    row.report();
    if (!first) first = GameAnalytics::analyticsClient();
    EXPECT_EQ(GameAnalytics::analyticsClient(), first) << "one client for the run";
    auto calls = fake->calls();
    ASSERT_EQ(calls.size(), before + 1) << row.call;
    EXPECT_EQ(calls.back().kind, eng::NativeCall::Kind::Static);
    EXPECT_EQ(calls.back().className, kAnalytics);
    EXPECT_EQ(calls.back().method + "(" + svtest::Describe(calls.back().args) + ")", row.call);
    // Integers cross as 32-bit ints.
    for (auto& a : calls.back().args) EXPECT_FALSE(std::holds_alternative<std::int64_t>(a));
  }
}

TEST_F(AnalyticsTest, LogEventSendsABundleWithTheValueEvenWhenEmpty) {
  for (std::string value : {"3", ""}) {
    size_t before = fake->calls().size();
    GameAnalytics::LogEvent("pet_born", value);
    auto calls = fake->calls();
    // One event costs three calls in a fixed order: make the Bundle, put the value, send it.
    ASSERT_EQ(calls.size(), before + 3);
    const auto& made = calls[before];
    EXPECT_EQ(made.kind, eng::NativeCall::Kind::New);
    EXPECT_EQ(made.className, "android.os.Bundle");
    EXPECT_TRUE(made.args.empty());
    const auto& put = calls[before + 1];
    EXPECT_EQ(put.kind, eng::NativeCall::Kind::Instance);
    // The object id ties the put to the Bundle just made, not merely to some Bundle.
    EXPECT_EQ(put.objectId, made.objectId);
    EXPECT_EQ(put.method + "(" + svtest::Describe(put.args) + ")", "putString(\"value\", \"" + value + "\")");
    const auto& sent = calls[before + 2];
    EXPECT_EQ(sent.method + "(" + svtest::Describe(sent.args) + ")",
              "logEvent(\"pet_born\", <android.os.Bundle#" + std::to_string(made.objectId) + ">)");
  }
}

TEST_F(AnalyticsTest, AFailingReportIsLoggedAndLost) {
  fake->SetAnswer(kAnalytics, "startLevel",
                  [](const eng::NativeCall&) -> eng::JavaValue { throw eng::JavaException("no analytics class"); });
  EXPECT_NO_THROW(GameAnalytics::StartLevel("level-001"));
  EXPECT_TRUE(log.Contains("native call startLevel failed: no analytics class"));
  // finishLevel has no failing answer, so its arrival shows that one lost report does not stop the
  // next.
  GameAnalytics::FinishLevel("level-001");
  EXPECT_EQ(fake->CallsTo(kAnalytics, "finishLevel").size(), 1u);
}

}  // namespace
