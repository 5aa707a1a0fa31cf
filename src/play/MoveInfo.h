#pragma once
// The state of the shot bubble's flight along its path.
#include <vector>

namespace Game {

struct MoveInfo {
  bool isMoving = false;
  int curentPathIndex = 0;           // the path point at which the current segment begins
  std::vector<float> pathDistances;  // path length up to each path point; first entry 0
};

}  // namespace Game
