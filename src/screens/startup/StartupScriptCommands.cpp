// Scenario commands for the start-up flows:
//   language en|zh            chooses the language table, as the settings screen does
//   from-module NAME          what ModuleOpenData.formModule holds, as the screen that
//                             switches would set it
//   load-module NAME          switches to the module, as that screen's button does
#include <string>

#include "data/system/ModuleBridge.h"
#include "engine/script/ScriptDriver.h"
#include "framework/i18n/I18n.h"
#include "framework/module/ModuleOpenData.h"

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
  ScriptDriver::Register("from-module", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty()) return "expected: from-module NAME";
    Framework::ModuleOpenData::instance()->formModule = line.args[0];
    return {};
  });
  ScriptDriver::Register("load-module", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty()) return "expected: load-module NAME";
    ModuleBridge::LoadModule(line.args[0]);
    return {};
  });
  return true;
}();
}  // namespace

}  // namespace Game
