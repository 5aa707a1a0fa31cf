#pragma once
// Event payload: A popped bubble added a game resource.

namespace Game::Event {

struct GameResChangeEvent {};

}  // namespace Game::Event
