#pragma once
// Addresses of the development download server and the content server; from the settings.
#include <string>

#include "framework/core/AppSettings.h"

namespace Game::Framework {

struct GameConfig {
  static const std::string& DownloadUrl() { return AppSettings::Current().downloadUrl; }
  static const std::string& UpdateUrl() { return AppSettings::Current().updateUrl; }
};

}  // namespace Game::Framework
