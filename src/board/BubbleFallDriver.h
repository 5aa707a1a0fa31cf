#pragma once
// Moves a dropped bubble physically until it reaches "Ground". Level play backs it with
// the physics facility; on the first contact with "Ground" it must call
// Bubble::OnGround(board). It must not change the board's grid.
#include "engine/core/Math.h"

namespace Game {

class Bubble;
class BubbleMap;

class BubbleFallDriver {
 public:
  virtual ~BubbleFallDriver() = default;
  // The bubble is already under the drop container; force is the push of its fall.
  virtual void StartFall(BubbleMap& board, Bubble& bubble, eng::Vector2 force) = 0;
  // Physics off again (the bubble has landed or is released).
  virtual void StopFall(Bubble& bubble) = 0;
};

}  // namespace Game
