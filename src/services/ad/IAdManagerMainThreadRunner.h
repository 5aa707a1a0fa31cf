#pragma once
// Where the advert facades hand a native report to be run on the main thread.
#include "engine/core/Delegate.h"

namespace Game {

class IAdManagerMainThreadRunner {
 public:
  virtual ~IAdManagerMainThreadRunner() = default;
  // Callable from any thread; the action runs on the main thread in the next frame, in
  // arrival order.
  virtual void RunOnMain(eng::Action<> action) = 0;
};

}  // namespace Game
