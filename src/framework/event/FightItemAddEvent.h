#pragma once
// Event payload: A fight slot was chosen.

namespace Game::Event {

struct FightItemAddEvent {
  int index{0};
};

}  // namespace Game::Event
