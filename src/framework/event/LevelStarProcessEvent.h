#pragma once
// Event payload: A star reward was taken.

namespace Game::Event {

struct LevelStarProcessEvent {};

}  // namespace Game::Event
