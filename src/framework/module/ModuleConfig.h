#pragma once
// The module registry: the four stages of play, in this order.
#include <vector>

#include "framework/module/ModuleInfo.h"

namespace Game::Framework {

struct ModuleConfig {
  static const std::vector<ModuleInfo>& Value();
};

}  // namespace Game::Framework
