#pragma once
// How screens below the module layer switch the stage of play: the module manager installs
// itself here while it exists; until then (and after) a request is logged and dropped.
#include <functional>
#include <string>

#include "framework/event/Bundle.h"

namespace Game {

class ModuleBridge {
 public:
  using LoadHandler = std::function<void(const std::string& moduleName, Framework::BundlePtr bundle)>;
  static void SetLoadModule(LoadHandler handler);
  static void LoadModule(const std::string& moduleName, Framework::BundlePtr bundle = nullptr);
};

}  // namespace Game
