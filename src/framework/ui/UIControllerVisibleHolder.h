#pragma once
// One controller a visible item follows, with the states in which the item is shown.
#include <vector>

#include "engine/core/Object.h"

namespace Game::Framework {

class UIController;

struct UIControllerVisibleHolder {
  eng::Handle<UIController> controller;
  std::vector<int> visibleIndices;
};

}  // namespace Game::Framework
