#pragma once
// An in-level guide, shown when its level starts: a mask, a text, a hint animation and the
// board cells to highlight (row x 100 + column each).
#include <string>
#include <vector>

namespace Game {

struct GuideLevelInfo {
  int level = 0;
  int type = 0;           // GuideLevelType
  int mask = 0;           // MaskType
  std::string guidePath;  // scene object to centre the mask on; empty: the screen
  float size = 0;
  std::string text;  // localisation key
  std::vector<int> points;
};

}  // namespace Game
