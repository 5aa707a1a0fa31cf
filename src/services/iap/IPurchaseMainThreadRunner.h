#pragma once
// Where the purchase clients hand a native report to be run on the main thread.
#include "engine/core/Delegate.h"

namespace Game {

class IPurchaseMainThreadRunner {
 public:
  virtual ~IPurchaseMainThreadRunner() = default;
  // Callable from any thread; the action runs on the main thread in the next frame, in
  // arrival order.
  virtual void RunOnMain(eng::Action<> action) = 0;
};

}  // namespace Game
