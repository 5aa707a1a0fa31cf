/*
 * Runs one coroutine that turns elapsed clock time into lives and sends the count-down text to
 * listeners about every 0.1 seconds. Each step compares the current time with the stored lifeTime,
 * or with infiniteTime in infinite mode, so the result does not depend on how often it runs. The
 * routine ends by itself when lives are full or infinite mode runs out; StartLifeCountDown must
 * then be called to resume.
 */
#include "data/system/UserSystem.h"

#include <algorithm>
#include <cstdio>

#include "data/player/UserData.h"
#include "engine/core/DateTime.h"
#include "framework/constant/GameConst.h"

namespace Game {

namespace {
using Framework::GameConst;
constexpr int64_t kInterval = GameConst::LIFE_INTERVAL * eng::TimeSpan::kTicksPerMinute;
}  // namespace

void UserSystem::StartLifeCountDown() {
  StopLifeCountDown();
  // Set before the start, so that if the first step runs inside StartCoroutine and finishes, its
  // false is not overwritten.
  m_running = true;
  m_lifeCountDownProcess = StartCoroutine(DoLifeCountDown());
  if (!m_lifeCountDownProcess) m_running = false;
}

void UserSystem::StopLifeCountDown() {
  if (m_lifeCountDownProcess) StopCoroutine(m_lifeCountDownProcess);
  m_lifeCountDownProcess = {};
  m_running = false;
}

std::string UserSystem::FormatMinutes(int64_t ticks) {
  eng::DateTime t(ticks);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d", t.Minute(), t.Second());
  return buf;
}

std::string UserSystem::FormatHours(int64_t ticks) {
  // Hours as the day of the year and the hour of a date-time of that many ticks.
  eng::DateTime t(ticks);
  // A span of 1 day, 1 hour, 1 minute and 1 second gives dayIndex 1 and hours 25, so the text is
  // "25:01:01".
  int64_t dayIndex = (t.Date() - eng::DateTime(t.Year(), 1, 1)).ticks / eng::TimeSpan::kTicksPerDay;
  long long hours = dayIndex * 24 + t.Hour();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld:", hours);
  return buf + FormatMinutes(ticks);
}

eng::Routine UserSystem::DoLifeCountDown() {
  for (;;) {
    // Looked up at each step: a test restart replaces the player data between steps.
    UserData* user = UserData::instance();
    int64_t now = eng::DateTime::Now().Ticks();
    CountDownText text;
    if (user->infiniteLife.value()) {
      if (user->infiniteTime.value() < now) {
        user->infiniteLife = false;
        if (user->life.value() < GameConst::LIFE_LIMIT) {
          user->life = GameConst::LIFE_LIMIT;
          user->notifyLifeChange(false, eng::Vector3{});
        }
        m_running = false;
        co_return;
      }
      text = FormatHours(user->infiniteTime.value() - now);
    } else {
      if (user->life.value() >= GameConst::LIFE_LIMIT) {
        // Moving lifeTime up to now stops the time spent full from counting towards the next life.
        user->lifeTime = now;
        m_running = false;
        co_return;
      }
      int64_t elapsed = now - user->lifeTime.value();
      int64_t remaining;
      // The clock reads earlier than lifeTime, so a full wait starts again from now.
      if (elapsed < 0) {
        user->lifeTime = now;
        remaining = kInterval;
      } else if (elapsed <= kInterval) {
        remaining = kInterval - elapsed;
      } else {
        // With 5-minute intervals, 12 minutes elapsed at 10 lives gives n = 2, moves lifeTime on
        // by 10 minutes and leaves 3 minutes to wait. Moving by whole intervals, not to now, keeps
        // the 2 minutes already waited.
        int64_t n = elapsed / kInterval;
        if (user->life.value() + n >= GameConst::LIFE_LIMIT)
          n = std::max<int64_t>(0, GameConst::LIFE_LIMIT - user->life.value());
        user->lifeTime = user->lifeTime.value() + n * kInterval;
        if (n > 0) {
          user->life = user->life.value() + static_cast<int>(n);
          user->notifyLifeChange(false, eng::Vector3{});
        }
        if (user->life.value() >= GameConst::LIFE_LIMIT) {
          onLifeCountDown.Invoke(std::nullopt);
          m_running = false;
          co_return;
        }
        remaining = std::max<int64_t>(0, user->lifeTime.value() + kInterval - now);
      }
      text = FormatMinutes(remaining);
    }
    onLifeCountDown.Invoke(text);
    co_await eng::WaitForSeconds{0.1f};
  }
}

}  // namespace Game
