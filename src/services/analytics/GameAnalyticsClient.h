#pragma once
// A platform's analytics: fire-and-forget reports.
#include <string>

namespace Game {

class GameAnalyticsClient {
 public:
  virtual ~GameAnalyticsClient() = default;
  // Each sends one report and returns at once; the caller is not told whether it arrived.
  virtual void FailLevel(const std::string& level) = 0;
  virtual void StartLevel(const std::string& level) = 0;
  virtual void FinishLevel(const std::string& level) = 0;
  virtual void SetPlayerLevel(int level) = 0;
  virtual void Use(const std::string& item, int value, int channel) = 0;
  virtual void Buy(const std::string& item, int value, int channel) = 0;
  virtual void LogEvent(const std::string& name, const std::string& value) = 0;
};

}  // namespace Game
