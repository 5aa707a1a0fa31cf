#pragma once
// Event payload: The fight line-up was confirmed.

namespace Game::Event {

struct PetChooseEndEvent {};

}  // namespace Game::Event
