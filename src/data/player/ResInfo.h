#pragma once
// One resource and its amount; a plain record.

namespace Game {

struct ResInfo {
  int id = 0;
  int count = 0;
};

}  // namespace Game
