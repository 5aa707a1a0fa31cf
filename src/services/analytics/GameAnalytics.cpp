/*
 * Owns the single analytics client, made on demand, and formats level names.
 */
#include "services/analytics/GameAnalytics.h"

#include <cstdio>

#include "services/analytics/GameAnalyticsAndClient.h"

namespace Game {

GameAnalyticsClient* GameAnalytics::analyticsClient() {
  if (!s_GameAnalyticsClient) s_GameAnalyticsClient = std::make_unique<GameAnalyticsAndClient>();
  return s_GameAnalyticsClient.get();
}

void GameAnalytics::SetClient(std::unique_ptr<GameAnalyticsClient> client) {
  // Destroys the previous client, so a pointer kept from analyticsClient() must not be used
  // afterwards.
  s_GameAnalyticsClient = std::move(client);
}

std::string GameAnalytics::LevelName(int level) {
  // A 32-bit int prints at most 11 characters, so the longest name needs 6 + 11 + 1 = 18 bytes.
  char text[32];
  std::snprintf(text, sizeof text, "level-%03d", level);
  return text;
}

}  // namespace Game
