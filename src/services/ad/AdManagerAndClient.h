#pragma once
// The Android client of the advert module as a whole.
#include <string>

#include "engine/native/JavaClass.h"
#include "services/ad/AdManagerClient.h"

namespace Game {

class AdManagerAndClient : public AdManagerClient {
 public:
  static constexpr const char* AdManagerClassName = "com.orlenwick.ad.AdManager";

  // A failed Java call is logged and does nothing.
  void AddTestDevice(const std::string& deviceId) override;

 private:
  eng::JavaClass m_AdManagerClass{AdManagerClassName};
};

}  // namespace Game
