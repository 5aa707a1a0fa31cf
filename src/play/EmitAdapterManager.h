#pragma once
// Chooses the next-colour strategy of a level.
#include <memory>

#include "play/EmitAdapter.h"

namespace Game {

class EmitAdapterManager {
 public:
  // Easy for levels up to 9, Advance from 10.
  std::unique_ptr<EmitAdapter> GetAdapter(int level) const;
};

}  // namespace Game
