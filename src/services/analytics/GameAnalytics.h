#pragma once
// The analytics facade: static reports of level starts, wins, losses, progress, item use
// and purchases, forwarded to the client made on the first report. Main thread only.
#include <memory>
#include <string>

#include "services/analytics/GameAnalyticsClient.h"

namespace Game {

class GameAnalytics {
 public:
  GameAnalytics() = delete;

  static GameAnalyticsClient* analyticsClient();
  // Replaces the client (null: the Android one is made again on the next report).
  static void SetClient(std::unique_ptr<GameAnalyticsClient> client);

  // "level-{0:D3}": level 7 gives "level-007"; four digits are not cut.
  static std::string LevelName(int level);

  static void StartLevel(const std::string& level) { analyticsClient()->StartLevel(level); }
  static void FinishLevel(const std::string& level) { analyticsClient()->FinishLevel(level); }
  static void FailLevel(const std::string& level) { analyticsClient()->FailLevel(level); }
  static void SetPlayerLevel(int level) { analyticsClient()->SetPlayerLevel(level); }
  static void Use(const std::string& item, int value, int channel) { analyticsClient()->Use(item, value, channel); }
  static void Buy(const std::string& item, int value, int channel) { analyticsClient()->Buy(item, value, channel); }
  static void LogEvent(const std::string& name, const std::string& value) { analyticsClient()->LogEvent(name, value); }

 private:
  static inline std::unique_ptr<GameAnalyticsClient> s_GameAnalyticsClient;
};

}  // namespace Game
