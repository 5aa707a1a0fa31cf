#pragma once
// Where a mail stands: unopened, opened, or its rewards taken.
#include <cstdint>

namespace Game::Enum {

enum class MailState : int32_t {
  NotRead = 0,
  Read = 1,
  Receive = 2,
};

}  // namespace Game::Enum
