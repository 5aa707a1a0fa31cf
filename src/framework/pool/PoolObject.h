#pragma once
// A TfObject that a TfObjectPool hands out: OnGet runs while it is still hidden, just before
// it is shown; OnRelease right after it is hidden.
#include "framework/pool/TfObject.h"

namespace Game::Framework {

class PoolObject : public TfObject {
 public:
  // Before the pool shows the object: reset it for its new use.
  virtual void OnGet() {}
  // After the pool hid the object: stop what it still runs.
  virtual void OnRelease() {}
};

}  // namespace Game::Framework
