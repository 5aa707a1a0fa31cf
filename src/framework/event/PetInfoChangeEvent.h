#pragma once
// Event payload: A pet was awakened, fed or hatched.

namespace Game::Event {

struct PetInfoChangeEvent {};

}  // namespace Game::Event
