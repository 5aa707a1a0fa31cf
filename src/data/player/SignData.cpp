/*
 * Keeps the sign-in counters and dates in PlayerPrefs and answers whether a sign-in or bonus is
 * open. CanSign decides from the dates and the clock but does not record a sign-in: the caller
 * updates the public fields and then calls Save.
 */
#include "data/player/SignData.h"

#include "engine/prefs/PlayerPrefs.h"
#include "framework/core/DateUtil.h"
#include "framework/storage/StorageData.h"

namespace Game {

SignData::SignData()
    : signCount(eng::PlayerPrefs::GetInt(KEY_SIGNCOUNT, 0)),
      lastSignDate(ReadDate(KEY_LASTSIGNTIME)),
      lastDaySignDate(ReadDate(KEY_LASTDAYSIGNTIME)),
      lastNightSignDate(ReadDate(KEY_LASTNIGHTSIGHTIME)),
      signCountTotal(eng::PlayerPrefs::GetInt(KEY_SIGNCOUNT_TOTAL, 0)) {}

// Text that is not a number, or is negative, is kept aside and read as the zero date, so that
// sign-in counts as not yet made.
eng::DateTime SignData::ReadDate(const char* key) {
  std::string text = eng::PlayerPrefs::GetString(key, "0");
  int64_t ticks = 0;
  if (!Framework::storage_detail::ParseInt64(text, ticks) || ticks < 0) {
    Framework::storage_detail::KeepUnreadable(key, text, "a date");
    ticks = 0;
  }
  return eng::DateTime(ticks);
}

void SignData::Save() const {
  using eng::PlayerPrefs;
  PlayerPrefs::SetInt(KEY_SIGNCOUNT, signCount);
  PlayerPrefs::SetString(KEY_LASTSIGNTIME, std::to_string(lastSignDate.Ticks()));
  PlayerPrefs::SetString(KEY_LASTDAYSIGNTIME, std::to_string(lastDaySignDate.Ticks()));
  PlayerPrefs::SetString(KEY_LASTNIGHTSIGHTIME, std::to_string(lastNightSignDate.Ticks()));
  PlayerPrefs::SetInt(KEY_SIGNCOUNT_TOTAL, signCountTotal);
}

bool SignData::IsSameDay(const eng::DateTime& d1, const eng::DateTime& d2) {
  return Framework::DateUtil::IsSameDay(d1, d2);
}

bool SignData::IsDaySignTime(const eng::DateTime& now) { return now.Hour() == 11 || now.Hour() == 12; }

bool SignData::IsNightSignTime(const eng::DateTime& now) { return now.Hour() >= 18 && now.Hour() <= 20; }

bool SignData::CanSign() {
  eng::DateTime now = eng::DateTime::Now();
  if (!IsSameDay(lastSignDate, now)) {
    // The count stays at 7 for the rest of the seventh day and returns to 0 at the first check on
    // a later day.
    if (signCount == kCycle) {
      signCount = 0;
      Save();
    }
    return true;
  }
  // The bonuses are reached only once today's daily sign-in is made.
  if (!IsSameDay(lastDaySignDate, now) && IsDaySignTime(now)) return true;
  if (!IsSameDay(lastNightSignDate, now) && IsNightSignTime(now)) return true;
  return false;
}

}  // namespace Game
