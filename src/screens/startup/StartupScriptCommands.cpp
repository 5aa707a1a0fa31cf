// Scenario commands for the start-up flows:
//   language en|zh            chooses the language table, as the settings screen does
#include <string>

#include "engine/script/ScriptDriver.h"
#include "framework/i18n/I18n.h"

namespace Game {

namespace {
[[maybe_unused]] const bool s_registered = [] {
  using eng::ScriptDriver;
  ScriptDriver::Register("language", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty()) return "expected: language en|zh";
    const std::string& code = line.args[0];
    if (code == "en") Framework::I18n::SetCurrentLanguage(Framework::SystemLanguage::English);
    else if (code == "zh") Framework::I18n::SetCurrentLanguage(Framework::SystemLanguage::ChineseSimplified);
    else return "unknown language " + code;
    return {};
  });
  return true;
}();
}  // namespace

}  // namespace Game
