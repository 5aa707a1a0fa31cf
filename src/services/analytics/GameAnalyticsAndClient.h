#pragma once
// The Android analytics client: one static call on the native analytics class per report.
// A failed Java call is logged and the report is lost.
#include <string>

#include "engine/native/JavaClass.h"
#include "services/analytics/GameAnalyticsClient.h"

namespace Game {

class GameAnalyticsAndClient : public GameAnalyticsClient {
 public:
  static constexpr const char* AnalyticsClassName = "com.orlenwick.analytics.Analytics";
  static constexpr const char* BundleClassName = "android.os.Bundle";

  void FailLevel(const std::string& level) override;
  void StartLevel(const std::string& level) override;
  void FinishLevel(const std::string& level) override;
  void SetPlayerLevel(int level) override;
  void Use(const std::string& item, int value, int channel) override;
  void Buy(const std::string& item, int value, int channel) override;
  // Sends a new bundle whose "value" entry is the value.
  void LogEvent(const std::string& name, const std::string& value) override;

 private:
  eng::JavaClass m_AnalyticsClass{AnalyticsClassName};
};

}  // namespace Game
