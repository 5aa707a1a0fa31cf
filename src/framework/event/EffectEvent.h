#pragma once
// Event payload: Fly the icon of an item from one world position to another.
#include "engine/core/Delegate.h"
#include "engine/core/Math.h"

namespace Game::Event {

struct EffectEvent {
  int id{0};
  eng::Vector3 startWordPosition{};
  eng::Vector3 endWorldPosition{};
  eng::Action<> onInterval{};
  eng::Action<> onComplete{};
};

}  // namespace Game::Event
