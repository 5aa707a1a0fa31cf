#pragma once
// The layout of one level as read from its layout file: bubble and chain ids per cell,
// the goal, the number of shots and the three star thresholds. A plain record.
#include <vector>

namespace Game {

class LevelConfig {
 public:
  std::vector<std::vector<int>> bubbleInfos;
  std::vector<std::vector<int>> chainInfos;
  int level = 0;
  int passType = 0;
  int fireBubbleCount = 0;
  int scoreLevel1 = 0;
  int scoreLevel2 = 0;
  int scoreLevel3 = 0;

  bool operator==(const LevelConfig&) const = default;
};

}  // namespace Game
