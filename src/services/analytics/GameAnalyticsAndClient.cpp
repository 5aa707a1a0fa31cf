/*
 * Forwards each analytics report to Java inside its own guard, so one that throws does not disturb
 * the caller or later reports.
 */
#include "services/analytics/GameAnalyticsAndClient.h"

#include "services/core/JavaGuard.h"

namespace Game {

void GameAnalyticsAndClient::FailLevel(const std::string& level) {
  // The first string only labels the log line; the second selects the Java method, so a rename on
  // the Java side must reach the second.
  JavaGuard::Call("failLevel", [&] { m_AnalyticsClass.CallStatic("failLevel", level); });
}

void GameAnalyticsAndClient::StartLevel(const std::string& level) {
  JavaGuard::Call("startLevel", [&] { m_AnalyticsClass.CallStatic("startLevel", level); });
}

void GameAnalyticsAndClient::FinishLevel(const std::string& level) {
  JavaGuard::Call("finishLevel", [&] { m_AnalyticsClass.CallStatic("finishLevel", level); });
}

void GameAnalyticsAndClient::SetPlayerLevel(int level) {
  JavaGuard::Call("setPlayerLevel", [&] { m_AnalyticsClass.CallStatic("setPlayerLevel", level); });
}

void GameAnalyticsAndClient::Use(const std::string& item, int value, int channel) {
  // The arguments go over by position, so their order and types must match the Java method.
  JavaGuard::Call("use", [&] { m_AnalyticsClass.CallStatic("use", item, value, channel); });
}

void GameAnalyticsAndClient::Buy(const std::string& item, int value, int channel) {
  JavaGuard::Call("buy", [&] { m_AnalyticsClass.CallStatic("buy", item, value, channel); });
}

void GameAnalyticsAndClient::LogEvent(const std::string& name, const std::string& value) {
  // One guard covers all three steps: if making or filling the bundle throws, logEvent is not
  // called and a single failure is logged.
  JavaGuard::Call("logEvent", [&] {
    auto bundle = eng::JavaClass(BundleClassName).New();
    bundle->Call("putString", "value", value);
    m_AnalyticsClass.CallStatic("logEvent", name, bundle);
  });
}

}  // namespace Game
