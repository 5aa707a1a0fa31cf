/*
 * Converts between calendar dates and a single tick count, reads the current local time and
 * formats it. Dates pass through a day number counted from 0001-01-01, which the constructor
 * multiplies into ticks and the year, month and day getters divide back out. Now() asks the
 * replaceable clock first, so installing one changes every later reading.
 */
#include "engine/core/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace eng {

namespace {

// Days since 0001-01-01 of a proleptic Gregorian date, and back.
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before. For 1970-01-01 this gives y 1969, era 4, yoe 369, doy 306 and doe 135080, hence 0
  // days from Unix and a result of 719162.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  int64_t daysFromUnix = era * 146097 + static_cast<int64_t>(doe) - 719468;
  return daysFromUnix + 719162;  // 0001-01-01 is 719162 days before 1970-01-01
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
  // Day 0 becomes 306, the distance from 0000-03-01, where the 400-year eras of 146097 days start.
  int64_t z = days - 719162 + 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // The divisions take out the leap days gathered so far, so that 365 divides evenly into years 0
  // to 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t y = static_cast<int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  // Month 0 is March here, so 10 and 11 are January and February, and the year moves on by one for
  // them below.
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(y + (m <= 2));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

std::function<DateTime()>& Clock() {
  static std::function<DateTime()> clock;
  return clock;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
  // Time parts are simply added up, so hour 24 lands on the next midnight.
  m_ticks = days * TimeSpan::kTicksPerDay + hour * TimeSpan::kTicksPerHour + minute * TimeSpan::kTicksPerMinute +
            second * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Now() {
  if (Clock()) return Clock()();
  using namespace std::chrono;
  auto now = system_clock::now();
  int64_t us = duration_cast<microseconds>(now.time_since_epoch()).count();
  std::time_t secs = static_cast<std::time_t>(us / 1'000'000);
  std::tm local{};
  localtime_r(&secs, &local);
  int64_t offset = local.tm_gmtoff;
  // The offset is in seconds east of UTC, daylight saving included; microseconds times 10 are
  // ticks.
  return DateTime(kUnixEpochTicks + (us + offset * 1'000'000) * 10);
}

void DateTime::SetClock(std::function<DateTime()> clock) { Clock() = std::move(clock); }

int DateTime::Year() const {
  int y, m, d;
  CivilFromDays(m_ticks / TimeSpan::kTicksPerDay, y, m, d);
  return y;
}
int DateTime::Month() const {
  int y, m, d;
  CivilFromDays(m_ticks / TimeSpan::kTicksPerDay, y, m, d);
  return m;
}
int DateTime::Day() const {
  int y, m, d;
  CivilFromDays(m_ticks / TimeSpan::kTicksPerDay, y, m, d);
  return d;
}

std::string DateTime::ToString(std::string_view f) const {
  int y, mo, d;
  CivilFromDays(m_ticks / TimeSpan::kTicksPerDay, y, mo, d);
  std::string out;
  char buf[16];
  size_t i = 0;
  while (i < f.size()) {
    char c = f[i];
    // A run of the same letter is one field; apart from years and milliseconds, its length does
    // not matter, so "H" at nine prints "09".
    size_t run = 1;
    while (i + run < f.size() && f[i + run] == c) ++run;
    auto two = [&](int v) {
      std::snprintf(buf, sizeof buf, "%02d", v);
      out += buf;
    };
    switch (c) {
      case 'y':
        std::snprintf(buf, sizeof buf, run >= 4 ? "%04d" : "%02d", run >= 4 ? y : y % 100);
        out += buf;
        break;
      case 'M': two(mo); break;
      case 'd': two(d); break;
      case 'H': two(Hour()); break;
      case 'm': two(Minute()); break;
      case 's': two(Second()); break;
      case 'f':
        std::snprintf(buf, sizeof buf, "%03d", Millisecond());
        // Cuts from the left of three digits: 45 ms is "045", and "ff" prints "04".
        out += std::string(buf).substr(0, run);
        break;
      default: out.append(run, c); break;
    }
    i += run;
  }
  return out;
}

}  // namespace eng
