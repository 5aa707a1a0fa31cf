#pragma once
// The daily sign-in: the sign-ins of the current cycle of seven, the dates of the last
// daily sign-in and of the last midday (11:00-12:59) and evening (18:00-20:59) bonuses.
// Dates are stored as decimal tick text; "0" is the zero date, never today.
#include <string>

#include "engine/core/DateTime.h"
#include "framework/core/Singleton.h"

namespace Game {

class SignData : public Framework::Singleton<SignData> {
 public:
  static constexpr const char* KEY_SIGNCOUNT = "KEY_SIGNCOUNT";
  static constexpr const char* KEY_LASTSIGNTIME = "KEY_LASTSIGNTIME";
  static constexpr const char* KEY_LASTDAYSIGNTIME = "KEY_LASTDAYSIGNTIME";
  static constexpr const char* KEY_LASTNIGHTSIGHTIME = "KEY_LASTNIGHTSIGHTIME";
  static constexpr const char* KEY_SIGNCOUNT_TOTAL = "KEY_SIGNCOUNT_TOTAL";
  static constexpr int kCycle = 7;

  SignData();

  int signCount = 0;
  eng::DateTime lastSignDate;
  eng::DateTime lastDaySignDate;
  eng::DateTime lastNightSignDate;
  int signCountTotal = 0;

  void Save() const;
  void addSignCount() { ++signCountTotal; }
  static bool IsSameDay(const eng::DateTime& d1, const eng::DateTime& d2);
  static bool IsDaySignTime(const eng::DateTime& now);
  static bool IsNightSignTime(const eng::DateTime& now);
  // Whether something can be signed now; on a new day a finished cycle starts over (stored).
  bool CanSign();

 private:
  static eng::DateTime ReadDate(const char* key);
};

}  // namespace Game
