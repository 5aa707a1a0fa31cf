#pragma once
// Shared colours; gray greys out unavailable items.
#include "engine/core/Math.h"

namespace Game::Framework {

struct ColorConst {
  static inline const eng::Color gray{0.35f, 0.35f, 0.35f, 1.0f};
};

}  // namespace Game::Framework
