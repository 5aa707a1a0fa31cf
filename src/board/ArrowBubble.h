#pragma once
// The base of the four arrow kinds: touched, struck, blasted or burnt, an arrow strikes
// every bubble along its line (chains ignored); after every shot it turns into the next
// kind of the cycle right, left, left-up, right-up.
#include <vector>

#include "board/Bubble.h"

namespace Game {

class ArrowBubble : public Bubble {
 public:
  int direction = 0;
  int GetDirection() const { return direction; }

  BubbleEventPtr OnBroken(BubbleMap& bubbleMap) override;
  BubbleEventPtr OnCollide(BubbleMap& bubbleMap) override { return OnBroken(bubbleMap); }
  // Replaces the arrow in its cell by the next kind; a chain on the cell stays over it.
  BubbleEventPtr OnFireEnd(BubbleMap& bubbleMap) override;

  // The cells of the line from the arrow's cell, nearest first.
  virtual std::vector<Vector2Int> LinePoints(Vector2Int from) const = 0;
  // Rotation of the arrow effect about the view axis, degrees.
  virtual float EffectAngle() const = 0;
  // The kind this arrow turns into.
  virtual int NextType() const = 0;

 protected:
  // At most 12 cells along a diagonal step, stopping before a row above 0 or a column
  // outside 0 to 11.
  static std::vector<Vector2Int> Diagonal(Vector2Int from, bool right);
};

}  // namespace Game
