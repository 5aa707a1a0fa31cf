#pragma once
// How the layers below the module manager (level play, the screens) switch the stage of
// play: the module manager installs the handler, so those layers name a module and the one
// being left without reaching up to it. Until a handler is installed a switch is logged and
// dropped.
#include <functional>
#include <string>

namespace Game::Framework {

class ModuleSwitch {
 public:
  using Handler = std::function<void(const std::string& moduleName, const std::string& fromModule)>;
  static void SetHandler(Handler handler);
  // Sets ModuleOpenData.formModule to fromModule (an empty one leaves it), then loads
  // moduleName.
  static void Load(const std::string& moduleName, const std::string& fromModule);
  // Loads moduleName and leaves ModuleOpenData.formModule as it is (a handler sees an
  // empty fromModule).
  static void Load(const std::string& moduleName);
};

}  // namespace Game::Framework
