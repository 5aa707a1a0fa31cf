/*
 * Keeps one replaceable load handler in a function-local static and forwards module loads to it; a
 * load requested while no handler is set is logged and dropped.
 */
#include "data/system/ModuleBridge.h"

#include "engine/core/Log.h"

namespace Game {

namespace {
ModuleBridge::LoadHandler& Handler() {
  static ModuleBridge::LoadHandler h;
  return h;
}
}  // namespace

void ModuleBridge::SetLoadModule(LoadHandler handler) { Handler() = std::move(handler); }

void ModuleBridge::LoadModule(const std::string& moduleName, Framework::BundlePtr bundle) {
  if (!Handler()) {
    eng::Log::Warning("no module manager to load " + moduleName);
    return;
  }
  Handler()(moduleName, std::move(bundle));
}

}  // namespace Game
