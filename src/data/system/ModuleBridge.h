#pragma once
// The start-up screens' way to switch modules from below the module manager: the module
// being left (ModuleOpenData.formModule) stays as the caller set it.
#include <string>

#include "framework/core/ModuleSwitch.h"

namespace Game {

class ModuleBridge {
 public:
  static void LoadModule(const std::string& moduleName) { Framework::ModuleSwitch::Load(moduleName, {}); }
};

}  // namespace Game
