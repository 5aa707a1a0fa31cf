#pragma once
// How a row of the exchange shop is paid for.
#include <cstdint>

namespace Game::Enum {

enum class ExchangeType : int32_t {
  Normal = 0,
  Ad = 1,
  Free = 2,
};

}  // namespace Game::Enum
