#pragma once
// Finds shown UI nodes by path for scripts and tools. A path matches a node when it equals
// the node's path from its scene root or is its tail ("StartView/Content/BtnStart" matches
// "Canvas/ViewRoot/StartView/Content/BtnStart"); only active nodes count, first in
// hierarchy order. Registers the scenario commands that need the UI:
//   tap PATH                 taps the centre of the node
//   expect-text PATH "TEXT"  the node's Text shows exactly TEXT
#include <string_view>

#include "engine/core/Math.h"

namespace eng {

class GameObject;

class UiQuery {
 public:
  static GameObject* FindShown(std::string_view path);
  // The centre of the node's rectangle in screen pixels (its position for plain transforms).
  static Vector2 ScreenCenter(const GameObject& g);
};

}  // namespace eng
