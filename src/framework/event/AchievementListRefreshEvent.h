#pragma once
// Event payload: An achievement reward was taken.

namespace Game::Event {

struct AchievementListRefreshEvent {};

}  // namespace Game::Event
