#pragma once
// A TfObject that a TfObjectPool hands out: OnGet runs while it is still hidden, just before
// it is shown; OnRelease right after it is hidden.
#include "framework/pool/TfObject.h"

namespace Game::Framework {

class PoolObject : public TfObject {
 public:
  virtual void OnGet() {}
  virtual void OnRelease() {}
};

}  // namespace Game::Framework
