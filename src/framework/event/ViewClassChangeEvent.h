#pragma once
// Event payload: A pet class filter was toggled.

namespace Game::Event {

struct ViewClassChangeEvent {
  int viewClass{0};
};

}  // namespace Game::Event
