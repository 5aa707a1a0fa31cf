#pragma once
// Receives the payloads a SocketServerHandler cuts from its connections' streams, on its
// receiving thread. A payload's bytes are valid during the call only.
#include <cstdint>
#include <span>

namespace Game::Utilities {

class ISocketServer {
 public:
  virtual ~ISocketServer() = default;
  // An exception thrown here is logged and ends that connection.
  virtual void Receive(std::span<const std::uint8_t> bytes) = 0;
};

}  // namespace Game::Utilities
