// Scenario commands about modules: expect-module NAME waits until the module is loaded.
#include "engine/script/ScriptDriver.h"
#include "framework/module/ModuleManager.h"

namespace Game::Framework {

namespace {
const bool s_registered = [] {
  eng::ScriptDriver::Register("expect-module", [](const eng::ScriptDriver::Line& line, eng::ScriptDriver&) {
    if (line.args.empty()) return std::string("expected a module name");
    const std::string& name = line.args[0];
    if (ModuleManager::HasInstance() && ModuleManager::instance()->IsModuleLoad(name)) return std::string();
    return eng::ScriptDriver::Pending("module " + name + " is not loaded");
  });
  return true;
}();
}  // namespace

}  // namespace Game::Framework
