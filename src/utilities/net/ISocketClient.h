#pragma once
// Receives the payloads a SocketClientHandler cuts from its stream, on its receiving
// thread. A payload's bytes are valid during the call only.
#include <cstdint>
#include <span>

namespace Game::Utilities {

class ISocketClient {
 public:
  virtual ~ISocketClient() = default;
  // An exception thrown here is logged and ends the connection's receive loop.
  virtual void Receive(std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace Game::Utilities
