#pragma once
// Event payload: A gift was upgraded.

namespace Game::Event {

struct GiftUpgradeEvent {
  int level{0};
};

}  // namespace Game::Event
