#pragma once
// Local date-times as ticks of 100 ns since 0001-01-01 00:00, and time spans. The clock
// can be replaced (tests, simulated days), so every rule that reads "now" is testable.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

struct TimeSpan {
  int64_t ticks = 0;
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  static constexpr TimeSpan FromSeconds(double s) { return {static_cast<int64_t>(s * kTicksPerSecond)}; }
  static constexpr TimeSpan FromMinutes(double m) { return {static_cast<int64_t>(m * kTicksPerMinute)}; }
  static constexpr TimeSpan FromMilliseconds(double ms) { return {static_cast<int64_t>(ms * kTicksPerMillisecond)}; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks) / kTicksPerMillisecond; }
  constexpr auto operator<=>(const TimeSpan&) const = default;
  constexpr TimeSpan operator+(TimeSpan o) const { return {ticks + o.ticks}; }
  constexpr TimeSpan operator-(TimeSpan o) const { return {ticks - o.ticks}; }
};

class DateTime {
 public:
  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : m_ticks(ticks) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // Local time now, from the installed clock.
  static DateTime Now();
  // Replaces the clock (nullptr restores the system's local time).
  static void SetClock(std::function<DateTime()> clock);
  // Ticks of the Unix epoch.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  constexpr int64_t Ticks() const { return m_ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>((m_ticks / TimeSpan::kTicksPerHour) % 24); }
  int Minute() const { return static_cast<int>((m_ticks / TimeSpan::kTicksPerMinute) % 60); }
  int Second() const { return static_cast<int>((m_ticks / TimeSpan::kTicksPerSecond) % 60); }
  int Millisecond() const { return static_cast<int>((m_ticks / TimeSpan::kTicksPerMillisecond) % 1000); }
  // 0 Sunday .. 6 Saturday.
  int DayOfWeek() const { return static_cast<int>((m_ticks / TimeSpan::kTicksPerDay + 1) % 7); }
  DateTime Date() const { return DateTime(m_ticks - m_ticks % TimeSpan::kTicksPerDay); }
  TimeSpan TimeOfDay() const { return {m_ticks % TimeSpan::kTicksPerDay}; }

  DateTime Add(TimeSpan s) const { return DateTime(m_ticks + s.ticks); }
  DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
  DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
  DateTime AddHours(double h) const { return Add(TimeSpan::FromMinutes(h * 60)); }
  DateTime AddDays(double d) const { return Add(TimeSpan{static_cast<int64_t>(d * TimeSpan::kTicksPerDay)}); }
  TimeSpan operator-(DateTime o) const { return {m_ticks - o.m_ticks}; }
  constexpr auto operator<=>(const DateTime&) const = default;

  // Custom formats: yyyy MM dd HH mm ss fff, other characters as they stand ("HH:mm:ss").
  std::string ToString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;

 private:
  int64_t m_ticks = 0;
};

}  // namespace eng
