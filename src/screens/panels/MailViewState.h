#pragma once
// The mailbox's two modes: reading and collecting, or choosing mails to delete.
#include <cstdint>

namespace Game::Enum {

enum class MailViewState : int32_t {
  Receive = 0,
  Delete = 1,
};

}  // namespace Game::Enum
