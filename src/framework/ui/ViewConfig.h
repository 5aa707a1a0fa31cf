#pragma once
// The fixed registry of every view the game can open, in its stacking and behaviour terms.
#include <span>

#include "framework/ui/ViewInfo.h"

namespace Game::Framework {

class ViewConfig {
 public:
  // All rows, in registry order; built on first use and never changed.
  static std::span<const ViewInfo> Value();
  static const ViewInfo* Find(std::string_view name);
};

}  // namespace Game::Framework
