#pragma once
// A UI guide: the control of a screen it points at, its text and how it ends.
#include <string>

namespace Game {

struct GuideInfo {
  int id = 0;        // a GuideId
  int type = 0;      // GuideType
  int mask = 0;      // MaskType
  std::string text;  // localisation key
  float textPosY = 0;
  std::string view;
  std::string guidePath;  // child path of the target inside the view
  bool infinite = false;  // shown every time it is asked for
};

}  // namespace Game
