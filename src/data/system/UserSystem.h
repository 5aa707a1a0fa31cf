#pragma once
// The lives timer: while a screen listens, one life per 5 minutes up to 30, or the count-down
// of infinite-life mode, with the text to show under the life counter ("mm:ss", "HH:mm:ss"
// while infinite, none when full). Lives earned while it was not running are added in one
// step when it next runs, since time is measured from the stored lifeTime.
#include <optional>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Routine.h"
#include "framework/core/MonoSingleton.h"

namespace Game {

class UserSystem : public Framework::MonoSingleton<UserSystem> {
 public:
  using CountDownText = std::optional<std::string>;

  void AddLifeCountDownListener(eng::Action<CountDownText> callback) { onLifeCountDown.Add(std::move(callback)); }
  // Removes the most recently added equal callback; nothing when there is none.
  void RemoveLifeCountDownListener(const eng::Action<CountDownText>& callback) { onLifeCountDown.Remove(callback); }
  // Always restarts from the first step.
  void StartLifeCountDown();
  void StopLifeCountDown();
  bool IsLifeCountDownRunning() const { return m_running; }

  // The count-down texts: "{0:mm:ss}" and "{1:D2}:{0:mm:ss}" of a span of ticks.
  static std::string FormatMinutes(int64_t ticks);
  static std::string FormatHours(int64_t ticks);

  eng::Event<CountDownText> onLifeCountDown;

 private:
  eng::Routine DoLifeCountDown();

  eng::RoutineHandle m_lifeCountDownProcess;
  bool m_running = false;
};

}  // namespace Game
