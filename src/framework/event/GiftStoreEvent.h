#pragma once
// Event payload: A gift was stored; target is the gift icon's node.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Game::Event {

struct GiftStoreEvent {
  int level{0};
  eng::Handle<eng::Transform> target{};
  int id{0};
  eng::Vector3 position{};
};

}  // namespace Game::Event
