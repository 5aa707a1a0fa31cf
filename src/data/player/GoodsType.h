#pragma once
// The kind of a bag entry.
#include <cstdint>

namespace Game::Enum {

enum class GoodsType : int32_t {
  Normal = 0,
};

}  // namespace Game::Enum
