// Scenario command choosing the language, as the settings screen does:  language en|zh
#include <string>

#include "engine/script/ScriptDriver.h"
#include "framework/i18n/I18n.h"

namespace Game::Framework {

namespace {
[[maybe_unused]] const bool s_registered = [] {
  eng::ScriptDriver::Register("language", [](const eng::ScriptDriver::Line& line, eng::ScriptDriver&) -> std::string {
    if (line.args.empty()) return "expected: language en|zh";
    const std::string& code = line.args[0];
    if (code == "en") I18n::SetCurrentLanguage(SystemLanguage::English);
    else if (code == "zh") I18n::SetCurrentLanguage(SystemLanguage::ChineseSimplified);
    else return "unknown language " + code;
    return {};
  });
  return true;
}();
}  // namespace

}  // namespace Game::Framework
