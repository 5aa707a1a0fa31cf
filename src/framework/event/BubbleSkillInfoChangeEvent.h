#pragma once
// Event payload: The skill bubble changed after an exchange.

namespace Game::Event {

struct BubbleSkillInfoChangeEvent {
  int bubbleSkillId{0};
};

}  // namespace Game::Event
