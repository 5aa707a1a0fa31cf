#pragma once
// Turns the payloads of a typed socket client or server into values of T and back.
#include <cstdint>
#include <span>
#include <vector>

namespace Game::Utilities {

template <class T>
class AsyncSocketDataCoder {
 public:
  virtual ~AsyncSocketDataCoder() = default;
  // Called on the receiving thread; throws for bytes that are not a T.
  virtual T Decode(std::span<const std::uint8_t> bytes) = 0;
  // Called on the sending thread; the bytes of one payload.
  virtual std::vector<std::uint8_t> Encode(const T& obj) = 0;
};

}  // namespace Game::Utilities
