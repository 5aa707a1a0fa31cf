#pragma once
// Event payload: Any other resource changed (UserData).
#include "engine/core/Math.h"

namespace Game::Event {

struct ResItemChangeEvent {
  int resId{0};
  eng::Vector3 position{};
  bool effect{false};
};

}  // namespace Game::Event
