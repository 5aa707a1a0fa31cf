#pragma once
// Event payload: An exchange was made in the shop.

namespace Game::Event {

struct ExchangeCountChangeEvent {};

}  // namespace Game::Event
