#pragma once
// A named state of a UIController, for the template's author; the game does not read it.
#include <string>

namespace Game::Framework {

struct UIControllerItem {
  std::string name;
};

}  // namespace Game::Framework
