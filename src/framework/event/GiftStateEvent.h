#pragma once
// Event payload: A stored gift was unlocked, received or its timer ended.

namespace Game::Event {

struct GiftStateEvent {};

}  // namespace Game::Event
