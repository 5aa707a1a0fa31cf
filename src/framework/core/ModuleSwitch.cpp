/*
 * Keeps one process-wide handler and forwards module switches to it; setting an empty handler
 * makes later switches be dropped again.
 */
#include "framework/core/ModuleSwitch.h"

#include "engine/core/Log.h"

namespace Game::Framework {

namespace {
// A function-local static is built on first use, so SetHandler works even during static
// initialisation.
ModuleSwitch::Handler& Current() {
  static ModuleSwitch::Handler s_handler;
  return s_handler;
}
}  // namespace

void ModuleSwitch::SetHandler(Handler handler) { Current() = std::move(handler); }

void ModuleSwitch::Load(const std::string& moduleName) { Load(moduleName, std::string()); }

void ModuleSwitch::Load(const std::string& moduleName, const std::string& fromModule) {
  if (!Current()) {
    eng::Log::Warning("no module switch for " + moduleName);
    return;
  }
  Current()(moduleName, fromModule);
}

}  // namespace Game::Framework
