#pragma once
// The advert network's ids of this build, read from the settings asset (they belong to the
// build's account, not to the code).
#include <string>
#include <vector>

#include "framework/core/AppSettings.h"

namespace Game::Framework {

struct AdConst {
  static const std::string& AppId() { return AppSettings::Current().adAppId; }
  static const std::string& Banner() { return AppSettings::Current().adBanner; }
  static const std::string& Interstitial() { return AppSettings::Current().adInterstitial; }
  static const std::string& Rewarded() { return AppSettings::Current().adRewarded; }
  // Registered as advert test devices in this order (32 hexadecimal digits each).
  static const std::vector<std::string>& TestDevices() { return AppSettings::Current().adTestDevices; }
};

}  // namespace Game::Framework
