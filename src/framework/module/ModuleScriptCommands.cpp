// Scenario commands about modules:
//   expect-module NAME   waits until the module is loaded
//   from-module NAME     what ModuleOpenData.formModule holds, as the screen that switches
//                        would set it
//   load-module NAME     switches to the module, as that screen's button does
#include "engine/script/ScriptDriver.h"
#include "framework/module/ModuleManager.h"
#include "framework/module/ModuleOpenData.h"

namespace Game::Framework {

namespace {
const bool s_registered = [] {
  using eng::ScriptDriver;
  ScriptDriver::Register("expect-module", [](const ScriptDriver::Line& line, ScriptDriver&) {
    if (line.args.empty()) return std::string("expected a module name");
    const std::string& name = line.args[0];
    if (ModuleManager::HasInstance() && ModuleManager::instance()->IsModuleLoad(name)) return std::string();
    return ScriptDriver::Pending("module " + name + " is not loaded");
  });
  ScriptDriver::Register("from-module", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty()) return "expected: from-module NAME";
    ModuleOpenData::instance()->formModule = line.args[0];
    return {};
  });
  ScriptDriver::Register("load-module", [](const ScriptDriver::Line& line, ScriptDriver&) -> std::string {
    if (line.args.empty()) return "expected: load-module NAME";
    if (!ModuleManager::HasInstance()) return ScriptDriver::Pending("no module manager yet");
    ModuleManager::instance()->LoadModule(line.args[0], nullptr);
    return {};
  });
  return true;
}();
}  // namespace

}  // namespace Game::Framework
