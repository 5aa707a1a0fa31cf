#pragma once
// Stacking layers of shown views, lowest first.
#include <cstdint>

namespace Game::Framework {

enum class ViewLayer : int32_t {
  Default = 0,
  LowProperty = 1,
  Property = 2,
  Normal = 3,
  High = 4,
  Effect = 5,
  Top = 6
};

}  // namespace Game::Framework
