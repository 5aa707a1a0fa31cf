#pragma once
// The asynchronous load of one level layout: waited on across frames (it is Pollable),
// done from the frame after it was started. Result holds the layout, or error the reason
// (a missing or broken file), which level play turns into a toast and a return to the map.
#include <memory>
#include <optional>
#include <string>

#include "board/LevelConfig.h"

namespace Game {

class LevelDataRequest {
 public:
  LevelDataRequest(int level, bool missingIsEmpty);
  bool IsDone() const;
  const std::optional<LevelConfig>& Result() const { return m_result; }
  const std::string& error() const { return m_error; }
  int level() const { return m_level; }

 private:
  int m_level;
  long long m_startFrame;
  std::optional<LevelConfig> m_result;
  std::string m_error;
};

}  // namespace Game
