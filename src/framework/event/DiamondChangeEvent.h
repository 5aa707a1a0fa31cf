#pragma once
// Event payload: Diamonds changed (UserData).
#include "engine/core/Math.h"

namespace Game::Event {

struct DiamondChangeEvent {
  bool effect{false};
  eng::Vector3 position{};
};

}  // namespace Game::Event
