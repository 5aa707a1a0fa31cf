/*
 * Pins down small helpers by example: number shortening, day comparison, the DateTime type and
 * splitting a file name. The cases sit at the edges where a result changes form. Only the DateTime
 * test touches shared state, the replaceable clock, and it puts that back itself.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/core/DateTime.h"
#include "framework/core/DateUtil.h"
#include "framework/core/NumberUtil.h"
#include "framework/core/StringExtension.h"

using namespace Game::Framework;
using eng::DateTime;

namespace {

TEST(NumberUtil, ShortensByCuttingNotRounding) {
  struct Case {
    int value;
    const char* bar;
    const char* res;
  };
  // The values lie on both sides of each switch of unit. Rounding would turn 99'999 into "100.0k"
  // and 1'999'999 into "2.00m"; cutting gives "99.9k" and "1.99m". ToString keeps all digits below
  // a million, while ToResString shortens from 10'000 on and shows fewer decimals as the number
  // grows.
  const Case cases[] = {
      {-5, "-5", "-5"},
      {9'999, "9999", "9999"},
      {10'000, "10000", "10.0k"},
      {99'999, "99999", "99.9k"},
      {100'000, "100000", "100k"},
      {999'999, "999999", "999k"},
      {1'000'000, "1.00m", "1.0m"},
      {1'999'999, "1.99m", "1.9m"},
      {100'000'000, "100.00m", "100m"},
      {1'000'000'000, "1.00b", "1.0b"},
      {INT_MAX, "2.14b", "2.1b"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NumberUtil::ToString(c.value), c.bar) << c.value;
    EXPECT_EQ(NumberUtil::ToResString(c.value), c.res) << c.value;
  }
}

TEST(DateUtil, SameDayIgnoresTheTimeOfDay) {
  // Two minutes apart yet on different days, so comparing the elapsed time would not do.
  EXPECT_FALSE(DateUtil::IsSameDay(DateTime(2026, 12, 31, 23, 59), DateTime(2027, 1, 1, 0, 1)));
  EXPECT_TRUE(DateUtil::IsSameDay(DateTime(2026, 2, 28, 0, 0), DateTime(2026, 2, 28, 23, 59)));
  EXPECT_FALSE(DateUtil::IsSameDay(DateTime(2024, 2, 28), DateTime(2024, 2, 29)));
}

TEST(DateTime, CalendarPartsTicksAndFormats) {
  DateTime d(2026, 12, 26, 7, 5, 9);
  EXPECT_EQ(d.Year(), 2026);
  EXPECT_EQ(d.Month(), 12);
  EXPECT_EQ(d.Day(), 26);
  EXPECT_EQ(d.DayOfWeek(), 6);  // a Saturday
  EXPECT_EQ(d.ToString("HH:mm:ss"), "07:05:09");
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
  EXPECT_EQ(DateTime(0).ToString(), "0001-01-01 00:00:00");
  // A remaining time shown as a date-time: hours wrap at 24.
  EXPECT_EQ(DateTime(eng::TimeSpan::FromMinutes(25 * 60 + 1).ticks).ToString("HH:mm:ss"), "01:01:00");
  // The clock is static, so the nullptr below must restore the real one or later tests would stay
  // in 2030.
  DateTime::SetClock([] { return DateTime(2030, 1, 2); });
  EXPECT_EQ(DateTime::Now(), DateTime(2030, 1, 2));
  DateTime::SetClock(nullptr);
  EXPECT_GT(DateTime::Now().Year(), 2020);
}

TEST(StringExtension, SplitsAtTheLastDot) {
  // The dot belongs to the extension. With no dot the extension is empty and the whole name is
  // kept.
  EXPECT_EQ(StringExtension::Extension("a.b.png"), ".png");
  EXPECT_EQ(StringExtension::NameWithoutExtension("a.b.png"), "a.b");
  EXPECT_EQ(StringExtension::Extension("noext"), "");
  EXPECT_EQ(StringExtension::NameWithoutExtension("noext"), "noext");
}

}  // namespace
