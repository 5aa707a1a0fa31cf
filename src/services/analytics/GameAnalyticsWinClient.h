/*
 * Gives desktops an analytics client with empty bodies, so reporting code needs no platform check.
 */
#pragma once
// Inert analytics for desktops: every report is dropped.
#include <string>

#include "services/analytics/GameAnalyticsClient.h"

namespace Game {

// GameAnalytics makes the Android client by default, so this one must be given to SetClient before
// the first report.
class GameAnalyticsWinClient : public GameAnalyticsClient {
 public:
  void FailLevel(const std::string&) override {}
  void StartLevel(const std::string&) override {}
  void FinishLevel(const std::string&) override {}
  void SetPlayerLevel(int) override {}
  void Use(const std::string&, int, int) override {}
  void Buy(const std::string&, int, int) override {}
  void LogEvent(const std::string&, const std::string&) override {}
};

}  // namespace Game
