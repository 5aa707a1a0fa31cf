#pragma once
// Event payload: Advert tickets changed (UserData); value is neither filled nor read.
#include "engine/core/Math.h"

namespace Game::Event {

struct AdTicketChangeEvent {
  bool effect{false};
  eng::Vector3 position{};
  int value{0};
};

}  // namespace Game::Event
