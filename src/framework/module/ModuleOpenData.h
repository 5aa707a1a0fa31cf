#pragma once
#include <string>

#include "framework/core/Singleton.h"

namespace Game::Framework {

// The module being left, set by whoever switches just before LoadModule.
class ModuleOpenData : public Singleton<ModuleOpenData> {
 public:
  std::string formModule = "Login";
};

}  // namespace Game::Framework
