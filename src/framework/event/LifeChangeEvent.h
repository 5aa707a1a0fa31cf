#pragma once
// Event payload: Lives changed (UserData).
#include "engine/core/Math.h"

namespace Game::Event {

struct LifeChangeEvent {
  bool effect{false};
  eng::Vector3 position{};
};

}  // namespace Game::Event
