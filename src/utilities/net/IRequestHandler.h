#pragma once
// A request of AsyncSocketClient: its bytes, and whether the next reply answers it.
#include <cstdint>
#include <vector>

namespace Game::Utilities {

class IRequestHandler {
 public:
  virtual ~IRequestHandler() = default;
  // The request's bytes, asked once when it is sent.
  virtual std::vector<std::uint8_t> Code() = 0;
  // Asked on the receiving thread, with the client's registrations locked: keep it short
  // and do not call the client from it.
  virtual bool IsRequest() = 0;
};

}  // namespace Game::Utilities
