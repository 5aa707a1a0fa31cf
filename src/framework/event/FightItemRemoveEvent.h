#pragma once
// Event payload: A pet left the line-up (the sender leaves index 0).

namespace Game::Event {

struct FightItemRemoveEvent {
  int index{0};
};

}  // namespace Game::Event
