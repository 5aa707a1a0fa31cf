#pragma once
// Event payload: The online reward was taken.

namespace Game::Event {

struct OnlineUpdateEvent {};

}  // namespace Game::Event
