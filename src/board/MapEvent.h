#pragma once
// Payload of a board notification; every notification of the game is posted without one.
#include <any>
#include <string>

namespace Game {

class MapEvent {
 public:
  int intValue = 0;
  std::string stringValue;
  std::any data;
};

}  // namespace Game
