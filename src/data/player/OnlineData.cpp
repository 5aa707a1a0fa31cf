/*
 * Counts play time by adding clock differences to a daily and an all-time total, and looks up the
 * reward rows around currentId. Each CountTime call moves preCountTime forward, so no stretch is
 * counted twice. m_TodayMs is the exact daily count while running; onlineTime is its stored copy
 * in seconds, read back only by the constructor.
 */
#include "data/player/OnlineData.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/config/ConfigDataManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/DateUtil.h"

namespace Game {

namespace {
// A function-local static, so a clock can be installed before the singleton is made and takes its
// first reading.
OnlineData::Clock& InstalledClock() {
  static OnlineData::Clock clock;
  return clock;
}

// Older saves kept all-time seconds as a float; it becomes milliseconds text once.
const char* MigratedSeconds(const char* key) {
  if (eng::PlayerPrefs::HasKey(key)) {
    float seconds = eng::PlayerPrefs::GetFloat(key, NAN);
    // NaN is the fallback value, so a key that yields no float is left untouched.
    if (!std::isnan(seconds))
      eng::PlayerPrefs::SetString(key, std::to_string(std::llround(std::max(0.0f, seconds) * 1000.0)));
  }
  return key;
}

const cfg::OnlineConfigItem* Row(int id) {
  return Framework::ConfigDataManager::Instance().tables->OnlineConfig().GetOrDefault(id);
}
}  // namespace

void OnlineData::SetClock(Clock clock) { InstalledClock() = std::move(clock); }

int64_t OnlineData::ClockNow() {
  if (InstalledClock()) return InstalledClock()();
  return static_cast<int64_t>(eng::Time::unscaledTimeAsDouble() * 1000.0);
}

OnlineData::OnlineData() : onlineRecordTime("onlineRecordTime", 0), allOnlineTime(MigratedSeconds("allOnlineTime"), 0) {
  onlineRecordTime.Save();
  m_TodayMs = std::llround(std::max(0.0f, onlineTime.value()) * 1000.0);
  preCountTime = ClockNow();
  eng::DateTime now = eng::DateTime::Now();
  // A record time of 0, the default, is not today either, so a first start also goes through
  // StartDay.
  if (!Framework::DateUtil::IsSameDay(eng::DateTime(onlineRecordTime.value()), now)) StartDay(now);
}

void OnlineData::StartDay(eng::DateTime now) {
  SetTodayMilliseconds(0);
  onlineRecordTime = now.Ticks();
  currentId = 1;
}

void OnlineData::SetTodayMilliseconds(int64_t ms) {
  // Kept in whole milliseconds, so many small counts add up without float drift.
  m_TodayMs = ms;
  onlineTime = static_cast<float>(static_cast<double>(ms) / 1000.0);
}

void OnlineData::CountTime() {
  int64_t clock = ClockNow();
  // A clock that steps back counts as no time instead of reducing the totals.
  int64_t elapsed = std::max<int64_t>(0, clock - preCountTime);
  preCountTime = clock;
  allOnlineTime = allOnlineTime.value() + elapsed;
  eng::DateTime now = eng::DateTime::Now();
  if (!Framework::DateUtil::IsSameDay(eng::DateTime(onlineRecordTime.value()), now)) {
    StartDay(now);
    // With 90,000 ms elapsed and the time at 00:00:30, the new day gets 30,000 ms, while the
    // all-time total has already taken the full 90,000.
    elapsed = std::min(elapsed, now.TimeOfDay().ticks / eng::TimeSpan::kTicksPerMillisecond);
  }
  SetTodayMilliseconds(m_TodayMs + elapsed);
}

const cfg::OnlineConfigItem* OnlineData::GetCurrentCfg() const { return Row(currentId.value()); }
const cfg::OnlineConfigItem* OnlineData::GetPreCfg() const { return Row(currentId.value() - 1); }
const cfg::OnlineConfigItem* OnlineData::GetNextCfg() const { return Row(currentId.value() + 1); }

}  // namespace Game
