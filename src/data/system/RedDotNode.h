#pragma once
// One node of the red-dot tree: on or off, with the markers that follow it and the check
// that decides it. The system owns the nodes; parent and children point among them.
#include <functional>
#include <vector>

#include "data/config/RedDotType.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Game {

struct RedDotNode {
  RedDotNode* parent = nullptr;
  std::vector<RedDotNode*> children;
  // Weak: a marker destroyed with its screen simply drops out.
  std::vector<eng::Handle<eng::Transform>> nodeList;
  bool value = false;
  cfg::RedDotType dotType = cfg::RedDotType::None;
  std::function<bool()> checkChangeFunc;
};

}  // namespace Game
