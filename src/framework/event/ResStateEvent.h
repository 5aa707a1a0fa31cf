#pragma once
// Event payload: show resIds on the resource bar, pushing the shown set unless replace
// (back false), or go back to the previous set (back true).
#include <vector>

namespace Game::Event {

struct ResStateEvent {
  bool back{false};
  bool replace{false};
  std::vector<int> resIds{};
};

}  // namespace Game::Event
