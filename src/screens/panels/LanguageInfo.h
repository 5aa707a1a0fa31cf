#pragma once
// One language the settings screen offers: the platform's language code and the
// localisation key of its name.
#include <string>

#include "framework/i18n/SystemLanguage.h"

namespace Game {

struct LanguageInfo {
  Framework::SystemLanguage lang = Framework::SystemLanguage::Unknown;
  std::string name;
};

}  // namespace Game
