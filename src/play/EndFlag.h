#pragma once
// Raised once by a wave player when it is done; a shot handler waits on it. Shared, since
// the player and the waiting routine outlive each other in either order.
#include <memory>

namespace Game {

struct EndFlag {
  bool isEnd = false;
  bool IsDone() const { return isEnd; }
};

using EndFlagPtr = std::shared_ptr<EndFlag>;
inline EndFlagPtr MakeEndFlag() { return std::make_shared<EndFlag>(); }

}  // namespace Game
