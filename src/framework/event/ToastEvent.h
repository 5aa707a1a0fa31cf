#pragma once
// Event payload: A toast text for the toast overlay.
#include <string>

namespace Game::Event {

struct ToastEvent {
  std::string text{};
};

}  // namespace Game::Event
