#pragma once
// Time spent in the game: today's seconds, which the online reward rows are measured
// against, and the all-time total, which the online achievement reads. The next row to
// claim starts again at 1 every day. Time is measured on a monotonic clock (the app's real
// time by default), so changing the wall clock adds nothing; the wall clock only says
// which day it is.
#include <cstdint>
#include <functional>

#include "data/config/OnlineConfigItem.h"
#include "engine/core/DateTime.h"
#include "framework/core/Singleton.h"
#include "framework/storage/StorageData.h"

namespace Game {

class OnlineData : public Framework::Singleton<OnlineData> {
 public:
  // Milliseconds since application start.
  using Clock = std::function<int64_t()>;
  // An empty clock restores the app's real time.
  static void SetClock(Clock clock);
  static int64_t ClockNow();

  OnlineData();

  // Ticks of the day that onlineTime belongs to; written at once when made.
  Framework::StorageData<int64_t> onlineRecordTime;
  // Seconds counted today.
  Framework::StorageData<float> onlineTime{"onlineTime", 0};
  // Milliseconds counted since the first start, as decimal text so it never stops growing.
  Framework::StorageData<int64_t> allOnlineTime;
  // The clock at the last count.
  int64_t preCountTime = 0;
  // Id of the next row to claim.
  Framework::StorageData<int> currentId{"currentId", 1};

  // Adds the time since the previous call to today's and the all-time count; when the date
  // changed meanwhile the day starts over first and only the time since midnight counts.
  void CountTime();
  // Null when every row of the day is taken.
  const cfg::OnlineConfigItem* GetCurrentCfg() const;
  const cfg::OnlineConfigItem* GetPreCfg() const;
  const cfg::OnlineConfigItem* GetNextCfg() const;
  void CompleteCurrent() { currentId = currentId.value() + 1; }
  // Whole hours of all online time.
  int GetHoursAllOnline() const { return static_cast<int>(allOnlineTime.value() / 3'600'000); }
  // A row is due once today's seconds reach its Time / 1000 × 60.
  static float RequiredSeconds(const cfg::OnlineConfigItem& row) {
    return static_cast<float>(row.Time()) / 1000.0f * 60.0f;
  }

 private:
  void StartDay(eng::DateTime now);
  void SetTodayMilliseconds(int64_t ms);

  int64_t m_TodayMs = 0;
};

}  // namespace Game
