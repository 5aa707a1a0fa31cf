#pragma once
// A next-colour strategy: picks the colour of a new launcher bubble from what the lowest
// rows of the board show, weighted by count, avoiding the colours already waiting.
#include <vector>

namespace Game {

class Bubble;
class BubbleMap;

class EmitAdapter {
 public:
  virtual ~EmitAdapter() = default;
  // A colour id 1 to 5; either bubble may be absent.
  virtual int GetNextColor(BubbleMap& bubbleMap, const Bubble* currentBubble, const Bubble* prepareBubble) = 0;
  // The preset first bubbles of a level, in shooting order; empty for most levels.
  std::vector<int> GetPreSetBubbleTypes(int level) const;

 protected:
  static int RandomColor();
  static int Pick(const std::vector<int>& list);
  // Easy's steps 2 to 4 on a seen list.
  static int PickAvoiding(const std::vector<int>& seen, const Bubble* currentBubble, const Bubble* prepareBubble);
  // Advance's steps 3 to 9 on a first list.
  static int PickAdvance(BubbleMap& bubbleMap, std::vector<int> list, const Bubble* currentBubble,
                         const Bubble* prepareBubble);
};

}  // namespace Game
