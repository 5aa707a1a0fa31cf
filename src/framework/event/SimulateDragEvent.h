#pragma once
// Event payload: Where the demonstrating finger is during a drag demonstration.
#include "engine/core/Math.h"

namespace Game::Event {

struct SimulateDragEvent {
  eng::Vector3 position{};
};

}  // namespace Game::Event
